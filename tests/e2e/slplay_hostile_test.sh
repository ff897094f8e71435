#!/usr/bin/env bash
# slplay on game file sets that are broken, cut short or planted with problems: --check
# lists every problem, a play stops at one with a clear message and status 2, and nothing
# ever crashes.
#
#   tests/e2e/slplay_hostile_test.sh                                     lists the sections
#   tests/e2e/slplay_hostile_test.sh SECTION PATH/TO/slplay PATH/TO/sloom   runs one section
#
# Each section is a function section_NAME and its own test, e2e.slplay_hostile.NAME.
set -uo pipefail

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Lines written with CR LF, as a DOS editor writes them.
dos() { printf '%s\r\n' "$@"; }

# A fresh folder $games with the cave and the tower compiled in it.
compile_examples() {
    games="$scratch/games"
    rm -rf "$games"
    mkdir -p "$games"
    cp "$examples/CAVE.ADV" "$examples/CAVE.INC" "$examples/TOWER.ADV" "$games/"
    compile CAVE.ADV TOWER.ADV
}

compile() {
    local source
    for source in "$@"; do
        (cd "$games" && "$sloom" --batch --to=C --quiet "$source" 2>"$scratch/compile.err") ||
            fail "$source does not compile: $(cat "$scratch/compile.err")"
    done
}

# check GAME: slplay --check in $games; sets status, out, err.
check() {
    (cd "$games" && "$slplay" --check "$@" >"$scratch/check.out" 2>"$scratch/check.err" </dev/null)
    status=$?
    out="$(cat "$scratch/check.out")"
    err="$(cat "$scratch/check.err")"
}

# play KEYS GAME: a headless play in $games; sets status, err, screen and transcript.
play() {
    local keys="$1"
    shift
    (cd "$games" && "$slplay" --interface=headless --seed=1 "--keys=$keys" "--transcript=$scratch/play.txt" \
        "--dump-screen=$scratch/screen.txt" "$@" >"$scratch/play.out" 2>"$scratch/play.err" </dev/null)
    status=$?
    err="$(cat "$scratch/play.err")"
    screen="$(cat "$scratch/screen.txt" 2>/dev/null)"
    transcript="$(cat "$scratch/play.txt" 2>/dev/null)"
}

expect_status() { [[ "$status" == "$1" ]] || fail "$2: exit status $status, expected $1 (stderr: $err)"; }
expect_equal() { [[ "$1" == "$2" ]] || fail "$3: got
[$1]
expected
[$2]"; }

# A play stopped by a problem of the game's files: status 2, and the same message on
# standard error, on the screen and at the end of the transcript.
expect_stopped_with() {
    local message="$1" what="$2"
    expect_status 2 "$what"
    expect_equal "$err" "slplay: $message" "$what: standard error"
    [[ "$(tail -n "$(wc -l <<<"$message")" <<<"$transcript")" == "$message" ]] ||
        fail "$what: the transcript does not end with the message"
    grep -qF "${message:0:60}" <<<"$screen" || fail "$what: the screen does not show the message"
}

# A game that compiles without a word of complaint, with a problem planted in nearly every
# entry: --check finds each of them, in order, with its file, line and entry.
section_check_finds_the_planted_problems() {
    games="$scratch/games"
    mkdir -p "$games"
    dos '>VIDEO' 'E' '>WORDS' 'GO' '<' '>WORDS' 'LOOK' '<' '>WORDS' 'PAINT' '<' \
        '>MESSG' '1' 'Welcome.' '<' '>LOCAT' '1' 'Hall' 'A hall.' '<' '>OBJEC' '1,1,a lamp' \
        '>COMND' 'GO *' 'DO' 'GOTO' '42' 'SHOW' '<' \
        '>COMND' 'LOOK *' 'IF' 'EXIST' '9' 'DO' 'PRINT 12' '<' 'DO' 'PRINT' '99' '<' \
        '>COMND' 'PAINT *' 'DO' 'GRAPH' 'NOPIC' 'FLAGSET' '300' '1' 'LINK' 'NOWHERE' '<' \
        '>DONE!' >"$games/BROKEN.ADV"
    compile BROKEN.ADV
    check BROKEN
    expect_status 1 "a check that finds problems"
    expect_equal "$out" "$(cat <<'END'
BROKEN.SL1:5: entry 1 (GO *): GOTO 42: location 42 was never written in BROKEN.SL2
BROKEN.SL1:13: entry 2 (LOOK *): EXIST 9: object 9 was never written in BROKEN.SL4
BROKEN.SL1:16: entry 2 (LOOK *): PRINT 541: the operand 541 reads as a keyword's code: is an operand missing after PRINT?
BROKEN.SL1:16: entry 2 (LOOK *): PRINT 541: message 541 was never written in BROKEN.SL3
BROKEN.SL1:18: entry 2 (LOOK *): a second DO in one rule: is a "<" missing before it?
BROKEN.SL1:19: entry 2 (LOOK *): PRINT 99: message 99 was never written in BROKEN.SL3
BROKEN.SL1:26: entry 3 (PAINT *): GRAPH NOPIC: the picture is missing: NOPIC.GR1-.GR5 not found
BROKEN.SL1:28: entry 3 (PAINT *): FLAGSET 300 1: there is no flag 300: flags are numbered 1 to 255
BROKEN.SL1:31: entry 3 (PAINT *): LINK NOWHERE: the set cannot be played: NOWHERE.SL6: the header file is missing: the set did not finish compiling (compile its source again)
BROKEN: 9 problems found
END
)" "the problems listed"
    check BROKEN.SL6
    expect_status 1 "a check of the set named by its header file"
}

# Each problem stops a play only when the rule that meets it runs, and names its place.
section_a_play_stops_at_a_problem_when_its_rule_runs() {
    games="$scratch/games"
    mkdir -p "$games"
    dos '>WORDS' 'GO' '<' '>WORDS' 'SET' '<' '>MESSG' '1' 'Welcome.' '<' '>LOCAT' '1' 'Hall' 'A hall.' '<' \
        '>COMND' 'GO *' 'DO' 'GOTO' '42' 'SHOW' '<' '>COMND' 'SET *' 'DO' 'FLAGSET' '0' '1' '<' '>DONE!' \
        >"$games/STOPS.ADV"
    compile STOPS.ADV
    play 'look{ENTER}set{ENTER}' STOPS
    expect_stopped_with 'STOPS.SL1:13: entry 2 (SET *): FLAGSET 0 1: there is no flag 0: flags are numbered 1 to 255' \
        "a flag that does not exist"
    play 'go{ENTER}' STOPS
    expect_stopped_with 'STOPS.SL1:5: entry 1 (GO *): GOTO 42: location 42 was never written in STOPS.SL2' \
        "a location never written"
}

# The example game has no problem with its picture beside it; the check of the tower checks
# the cave as well, where the tower's LINK leads.
section_the_examples_check_clean() {
    compile_examples
    local name
    for name in GR1 GR2 GR3 GR4 GR5; do
        [[ -f "$examples/GROTTO.$name" ]] && cp "$examples/GROTTO.$name" "$games/"
    done
    for name in CAVE TOWER; do
        check "$name"
        if [[ -f "$examples/GROTTO.GR1" ]]; then
            expect_status 0 "$name with the cave's picture"
            expect_equal "$out" "$name: no problems found" "$name's check"
        else
            expect_equal "$out" "CAVE.SL1:223: entry 5 (DOWN *): GRAPH GROTTO: the picture is missing: GROTTO.GR1-.GR5 not found
$name: 1 problem found" "$name's check, the cave's picture missing"
        fi
    done
}

# Truncated records: a location cut off by the file's end was never written.
section_truncated_records() {
    compile_examples
    truncate -s $((1465 * 4 + 700)) "$games/CAVE.SL2"
    check CAVE
    expect_status 1 "a location file cut inside location 5"
    grep -qF 'CAVE.SL1:132: entry 3 (EAST *): GOTO 5: location 5 was never written in CAVE.SL2' <<<"$out" ||
        fail "the cut location is not listed: $out"
    play 's{ENTER}s{ENTER}e{ENTER}e{ENTER}' CAVE
    expect_stopped_with 'CAVE.SL1:132: entry 3 (EAST *): GOTO 5: location 5 was never written in CAVE.SL2' \
        "going where the location was cut off"
    truncate -s 100 "$games/CAVE.SL2"
    play '' CAVE
    expect_stopped_with 'CAVE.SL2: location 1, where play in the set begins, was never written' "a location file cut in its first record"
}

# A command file cut inside an entry, or holding an operand that is no number, is refused
# when the set is loaded: nothing is played.
section_a_broken_command_file_stops_the_play_at_once() {
    compile_examples
    head -c 1000 "$games/CAVE.SL1" >"$games/CUT.SL1"
    mv "$games/CUT.SL1" "$games/CAVE.SL1"
    check CAVE
    expect_status 1 "a command file cut short"
    play 'look{ENTER}' CAVE
    expect_status 2 "a command file cut short"
    grep -q '^slplay: CAVE.SL1:[0-9]*: entry [0-9]* (.*): the command file ends inside this entry' <<<"$err" ||
        fail "the cut is not told: $err"
    [[ -z "$transcript" ]] || [[ "$(wc -l <<<"$transcript")" == 1 ]] || fail "a set that cannot be played was played: $transcript"

    compile_examples
    sed -i '0,/^14\r$/s//1x4\r/' "$games/CAVE.SL1"
    play 'look{ENTER}' CAVE
    expect_stopped_with 'CAVE.SL1:14: entry 1 (NORTH *): the operand "1x4" of PRINT is no number' \
        "an operand that is no number"
}

# Files of the set that are missing: the header file marks an unfinished set; any other is a
# problem of the set, said at once.
section_missing_files() {
    compile_examples
    rm "$games/CAVE.SL6"
    check CAVE
    expect_status 2 "a set without its header file"
    expect_equal "$out" 'CAVE.SL6: the header file is missing: the set did not finish compiling (compile its source again)
CAVE: the game cannot be read' "the check of an unfinished set"
    play '' CAVE
    expect_stopped_with 'CAVE.SL6: the header file is missing: the set did not finish compiling (compile its source again)' \
        "playing an unfinished set"

    compile_examples
    rm "$games/CAVE.SL4" "$games/CAVE.SL3"
    check CAVE
    expect_status 1 "a set without its object and message files"
    expect_equal "$out" 'CAVE.SL4: cannot be read: file not found (error 53)
CAVE.SL3: cannot be read: file not found (error 53)
CAVE.SL1:223: entry 5 (DOWN *): GRAPH GROTTO: the picture is missing: GROTTO.GR1-.GR5 not found
CAVE: 3 problems found' "the problems of missing record files, each said once"
    play '' CAVE
    expect_stopped_with 'CAVE.SL4: cannot be read: file not found (error 53)
(slplay --check lists every problem of the set)' "playing a set without its object file"

    compile_examples
    rm "$games/COMMON.SL3"
    play 's{ENTER}e{ENTER}enter door{ENTER} ' CAVE
    expect_stopped_with 'CAVE.SL1:297: entry 7 (ENTER DOOR): LINK TOWER: the set TOWER cannot be played: COMMON.SL3: cannot be read: file not found (error 53)' \
        "a link to a set whose shared message file is gone"
}

# Header files that are none: an empty file, one cut short, a text of another kind.
section_header_files_that_are_none() {
    compile_examples
    local -a contents=($'' $'12\r\n' $'Dear diary,\r\nI compiled nothing today.\r\n' $'\x00\x01\x02')
    local -a problems=('this is no header file of a compiled game file set (its first line is not 12)'
                       'the header file is cut short: it has 1 of its 4 lines'
                       'this is no header file of a compiled game file set (its first line is not 12)'
                       'this is no header file of a compiled game file set (its first line is not 12)')
    local i
    for i in "${!contents[@]}"; do
        printf '%s' "${contents[$i]}" >"$games/CAVE.SL6"
        check CAVE
        expect_status 2 "header file $i"
        expect_equal "$(head -n 1 <<<"$out")" "CAVE.SL6: ${problems[$i]}" "header file $i"
    done
}

# A link to a set that is missing is listed by the check and stops a play that takes it; sets
# that link to each other are each checked once, and a play goes back and forth between them.
section_links_to_missing_sets_and_back_and_forth() {
    compile_examples
    rm "$games/TOWER.SL6"
    check CAVE
    expect_status 1 "a link to an unfinished set"
    grep -qF 'CAVE.SL1:297: entry 7 (ENTER DOOR): LINK TOWER: the set cannot be played: TOWER.SL6: the header file is missing' <<<"$out" ||
        fail "the link to the missing set is not listed: $out"
    play 's{ENTER}e{ENTER}enter door{ENTER} ' CAVE
    expect_stopped_with 'CAVE.SL1:297: entry 7 (ENTER DOOR): LINK TOWER: the set TOWER cannot be played: TOWER.SL6: the header file is missing: the set did not finish compiling (compile its source again)' \
        "taking a link to an unfinished set"

    games="$scratch/ping"
    mkdir -p "$games"
    dos '>WORDS' 'JUMP' '<' '>MESSG' '1' 'Ping.' '<' '>LOCAT' '1' 'Ping room' 'Ping.' '<' \
        '>COMND' 'JUMP *' 'DO' 'LINK' 'PONG' '<' '>DONE!' >"$games/PING.ADV"
    dos '>WORDS' 'JUMP' '<' '>MESSG' '1' 'Pong.' '<' '>LOCAT' '1' 'Pong room' 'Pong.' '<' \
        '>COMND' 'JUMP *' 'DO' 'LINK' 'PING' '<' '>DONE!' >"$games/PONG.ADV"
    compile PING.ADV PONG.ADV
    check PING
    expect_status 0 "sets that link to each other"
    play 'jump{ENTER}jump{ENTER}jump{ENTER}jump{ENTER}' PING
    expect_status 3 "going back and forth"
    [[ "$(grep -c '^Pong room$' <<<"$transcript")" == 2 && "$(grep -c '^Ping room$' <<<"$transcript")" == 3 ]] ||
        fail "the play did not go back and forth: $transcript"
}

# Files of noise in every place of a set: refused with a message, never a crash.
section_noise_in_every_file() {
    compile_examples
    local ext
    for ext in SL1 SL2 SL4 SL5; do
        compile_examples
        head -c 5000 /dev/urandom >"$games/CAVE.$ext"
        check CAVE
        [[ "$status" == 1 || "$status" == 0 ]] || fail "noise in CAVE.$ext: check status $status ($err)"
        play 'look{ENTER}i{ENTER}n{ENTER}s{ENTER}get lamp{ENTER}' CAVE
        [[ "$status" == 2 || "$status" == 3 ]] || fail "noise in CAVE.$ext: play status $status ($err)"
        [[ "$status" != 2 ]] || [[ "$err" == slplay:* ]] || fail "noise in CAVE.$ext: stopped without a message"
    done
    compile_examples
    head -c 5000 /dev/urandom >"$games/CAVE.SL6"
    check CAVE
    expect_status 2 "noise for a header file"
}

# The command line: the game named with or without an extension; everything that makes no
# sense refused with the usage and status 2, before anything is played.
section_the_command_line() {
    compile_examples
    local usage=$'usage: slplay [--transcript=FILE] [OPTION...] NAME\n       slplay --check [OPTION...] NAME\n(slplay --help lists every option)'
    local -a lines=("" "CAVE TOWER" "--check --transcript=T.TXT CAVE" "--transcript= CAVE")
    local -a texts=("name the game to play" "one game at a time: CAVE or TOWER?"
                    "--check plays nothing, so it writes no transcript" "--transcript needs a file name")
    local i
    for i in "${!lines[@]}"; do
        # shellcheck disable=SC2086  # the line is words
        play '' ${lines[$i]}
        expect_status 2 "slplay ${lines[$i]}"
        expect_equal "$err" "slplay: ${texts[$i]}"$'\n'"$usage" "slplay ${lines[$i]}: standard error"
    done
    play '' --transcript="$scratch/no/such/folder/T.TXT" CAVE
    expect_status 2 "a transcript that cannot be written"
    expect_equal "$err" "slplay: cannot write the transcript $scratch/no/such/folder/T.TXT: No such file or directory" \
        "a transcript that cannot be written"
    check CAVE.SL6
    [[ "$status" == 0 || "$status" == 1 ]] || fail "the set named by its header file: status $status"
    play 'quit{ENTER}y' cave.sl1
    expect_status 0 "the set named by its command file, in small letters"
    (cd "$games" && "$slplay" --help >"$scratch/help.out" 2>&1)
    status=$?
    expect_status 0 "slplay --help"
    grep -qF -- "--transcript=FILE" "$scratch/help.out" && grep -qF -- "--kit-folder=DIR" "$scratch/help.out" ||
        fail "--help does not list the player's and the platform's options"
}

# =====================================================================================
# Listing the sections, or running one.
# =====================================================================================
# shellcheck source=sections.sh
source "$(dirname "${BASH_SOURCE[0]}")/sections.sh"
choose_section "$@"
slplay="$(cd "$(dirname "${2:?usage: $0 SECTION PATH/TO/slplay PATH/TO/sloom}")" && pwd)/$(basename "$2")"
sloom="$(cd "$(dirname "${3:?usage: $0 SECTION PATH/TO/slplay PATH/TO/sloom}")" && pwd)/$(basename "$3")"
examples="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../examples" && pwd)"
make_scratch_folder slplay-hostile

run_section "hostile sets"
