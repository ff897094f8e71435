#!/usr/bin/env bash
# Saved plays of slplay: SAVE, then LOAD in a later run, restores the play exactly; a saved
# play of another game, or one edited by hand, is refused and the play goes on as it was.
#
#   tests/e2e/slplay_saves_test.sh                                   lists the sections
#   tests/e2e/slplay_saves_test.sh SECTION PATH/TO/slplay PATH/TO/sloom   runs one section
#
# Each section is a function section_NAME and its own test, e2e.slplay_saves.NAME.
set -uo pipefail

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The cave and the tower compiled into $games.
compile_examples() {
    games="$scratch/games"
    mkdir -p "$games"
    cp "$examples/CAVE.ADV" "$examples/CAVE.INC" "$examples/TOWER.ADV" "$games/"
    for source in CAVE.ADV TOWER.ADV; do
        (cd "$games" && "$sloom" --batch --to=C --quiet "$source") || fail "$source does not compile"
    done
}

# play NAME KEYS GAME...: plays in $games with a key script and a transcript; sets status,
# err and transcript ($scratch/NAME.txt).
play() {
    local name="$1" keys="$2"
    shift 2
    transcript="$scratch/$name.txt"
    (cd "$games" && "$slplay" --interface=headless --seed=5 "--keys=$keys" "--transcript=$transcript" "$@" \
        >"$scratch/$name.out" 2>"$scratch/$name.err" </dev/null)
    status=$?
    err="$(cat "$scratch/$name.err")"
}

expect_status() { [[ "$status" == "$1" ]] || fail "$2: exit status $status, expected $1 (stderr: $err)"; }

# The transcript's lines from the first one that is exactly $2 on.
from_line() { awk -v start="$2" 'found || $0 == start { found = 1; print }' "$1"; }

# What follows a SAVE in one run follows a LOAD of it in a later one, line for line: the
# locations, the objects of both sets, the flags they share and the set in play.
section_load_in_a_later_run_restores_the_play_exactly() {
    compile_examples
    # Into the tower for its book, whose reading sets a flag the cave's river needs, back to
    # the cave's tower door, and the play saved there.
    local before='get lamp{ENTER}s{ENTER}e{ENTER}enter door{ENTER} u{ENTER}get book{ENTER}read book{ENTER}d{ENTER}d{ENTER}'
    local after='dance{ENTER}i{ENTER}look{ENTER}enter door{ENTER} i{ENTER}d{ENTER}w{ENTER}s{ENTER}s{ENTER}n{ENTER}e{ENTER}get rope{ENTER}i{ENTER}'
    play first "${before}save{ENTER}{ENTER}${after}" CAVE
    expect_status 3 "the first run"
    [[ -f "$games/CAVE.SAV" ]] || fail "SAVE with an empty answer writes CAVE.SAV beside the game"
    play later "load{ENTER}{ENTER}${after}" CAVE
    expect_status 3 "the later run"
    local expected actual
    expected="$(from_line "$scratch/first.txt" '> dance')"
    actual="$(from_line "$scratch/later.txt" '> dance')"
    [[ -n "$expected" ]] || fail "the first run's transcript lacks its commands"
    [[ "$actual" == "$expected" ]] || fail "the play after LOAD differs from the play after SAVE:
$(diff <(echo "$expected") <(echo "$actual"))"
}

# A file named in the answer, on another drive; LOAD of a file that is not there says so.
section_a_saved_play_goes_where_the_answer_names() {
    compile_examples
    mkdir -p "$scratch/saves"
    play named 'get lamp{ENTER}save{ENTER}B:MINE.SAV{ENTER}load{ENTER}B:NONE.SAV{ENTER}' --drive=B="$scratch/saves" CAVE
    expect_status 3 "saving to drive B"
    [[ -f "$scratch/saves/MINE.SAV" ]] || fail "the saved play is not in drive B's folder"
    [[ ! -e "$games/CAVE.SAV" ]] || fail "CAVE.SAV was written although the answer named another file"
    grep -qx 'No play was restored from B:NONE.SAV: file not found (error 53).' "$transcript" ||
        fail "a missing saved play is not told: $(tail -n 2 "$transcript")"
}

# Every way a saved play can be wrong for this game: the play goes on as it was, and says why.
section_a_saved_play_that_does_not_fit_is_refused() {
    compile_examples
    play cave_save 'get lamp{ENTER}s{ENTER}save{ENTER}{ENTER}' CAVE
    local good="$games/CAVE.SAV"
    [[ -f "$good" ]] || fail "no saved play to edit"
    local -a names texts
    names=(other_game not_a_save newer_version cut_short no_such_location object_twice unknown_line flag_out_of_range
           other_serial missing_set)
    texts=("it holds a play of another game (TOWER TOWER001)"
           "(line 1): this is no saved play"
           "(line 2): a saved play of another version of the player"
           "the file is cut short"
           "the set CAVE has no location 99"
           "an object given twice"
           "a line of no known kind"
           "a flag out of place or order"
           "it holds a play of another game (CAVE CAVE0002)"
           "the set NOWHERE cannot be played")
    sed 's/^game CAVE/game TOWER/; 0,/^serial CAVE0001/s//serial TOWER001/' "$good" >"$games/OTHER_GAME.SAV"
    printf 'Dear diary,\r\n' >"$games/NOT_A_SAVE.SAV"
    sed 's/^version 1/version 2/' "$good" >"$games/NEWER_VERSION.SAV"
    grep -v '^end' "$good" >"$games/CUT_SHORT.SAV"
    sed 's/^location 2/location 99/' "$good" >"$games/NO_SUCH_LOCATION.SAV"
    sed 's/^object 2 4/object 1 4/' "$good" >"$games/OBJECT_TWICE.SAV"
    sed 's/^location 2/lokation 2/' "$good" >"$games/UNKNOWN_LINE.SAV"
    sed 's/^current CAVE/current CAVE\r\nflag 300 1/' "$good" >"$games/FLAG_OUT_OF_RANGE.SAV"
    sed '0,/^serial CAVE0001/s//serial CAVE0002/' "$good" >"$games/OTHER_SERIAL.SAV"
    sed 's/^end/set NOWHERE\r\nserial X\r\nlocation 1\r\nend/' "$good" >"$games/MISSING_SET.SAV"
    local keys=''
    local i
    for i in "${!names[@]}"; do keys+="load{ENTER}${names[$i]^^}.SAV{ENTER}i{ENTER}"; done
    play refusals "$keys" CAVE
    expect_status 3 "loading the refused saves"
    for i in "${!names[@]}"; do
        grep -F "The play was not restored from ${names[$i]^^}.SAV" "$transcript" | grep -qF "${texts[$i]}" ||
            fail "${names[$i]}: not refused with \"${texts[$i]}\""
    done
    # The play went on as it was: the saved plays carry the lamp, the play never took it.
    [[ "$(grep -A 1 '^You are carrying:$' "$transcript" | grep -c '^a faded map$')" == "${#names[@]}" ]] ||
        fail "the play changed although every saved play was refused"
}

# A SAVE that cannot be written says so, and leaves no file behind.
section_a_save_that_cannot_be_written_is_told() {
    compile_examples
    play bad_name 'save{ENTER}B:*.SAV{ENTER}save{ENTER}NOFOLDER\GAME.SAV{ENTER}' CAVE
    expect_status 3 "saving to impossible places"
    grep -qF 'The play was not saved in B:*.SAV: bad file name (error 64).' "$transcript" ||
        fail "a bad file name is not told: $(cat "$transcript")"
    grep -qF 'The play was not saved in NOFOLDER\GAME.SAV: path not found (error 76).' "$transcript" ||
        fail "a missing folder is not told: $(tail -n 2 "$transcript")"
    if ((EUID != 0)); then
        chmod a-w "$games"
        play read_only 'save{ENTER}{ENTER}' CAVE
        chmod u+w "$games"
        grep -qF 'The play was not saved in CAVE.SAV: permission denied (error 70).' "$transcript" ||
            fail "a folder that takes no file is not told: $(tail -n 1 "$transcript")"
    fi
    [[ -z "$(find "$games" -name '*.partial')" ]] || fail "a failed save left a temporary file"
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
make_scratch_folder slplay-saves

run_section "saved plays"
