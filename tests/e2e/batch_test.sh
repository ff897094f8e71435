#!/usr/bin/env bash
# Batch builds of sloom: what they print, how they end, and that they write the same
# files as a compilation through the dialog.
#
#   tests/e2e/batch_test.sh                          lists the sections
#   tests/e2e/batch_test.sh SECTION PATH/TO/sloom    runs one section
#
# Each section is a function section_NAME and its own test, e2e.batch.NAME.
set -uo pipefail

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Lines written with CR LF, as a DOS editor writes them.
dos() { printf '%s\r\n' "$@"; }

# run NAME ARGS...: runs sloom in a fresh folder $scratch/NAME holding the sources made
# by the caller in $scratch/sources; sets status, out and err.
run() {
    local name="$1"
    shift
    work="$scratch/$name"
    rm -rf "$work"
    mkdir -p "$work"
    cp -r "$scratch/sources/." "$work/"
    (cd "$work" && "$sloom" "$@" >"$work.out" 2>"$work.err" </dev/null)
    status=$?
    out="$(cat "$work.out")"
    err="$(cat "$work.err")"
}

expect_status() { [[ "$status" == "$1" ]] || fail "$2: exit status $status, expected $1 (stderr: $err)"; }
expect_equal() { [[ "$1" == "$2" ]] || fail "$3: got [$1], expected [$2]"; }

sources() {
    rm -rf "$scratch/sources"
    mkdir -p "$scratch/sources"
}

# A finished build prints the totals and writes the set as the dialog does.
section_finished_build_matches_the_dialog() {
    sources
    dos '>WORDS' 'GET' '<' '>WORDS' 'LAMP' '<' '>COMND' 'GET LAMP' 'DO' 'PRINT' '1' '<' '>DONE!' \
        >"$scratch/sources/CAVE.ADV"
    run finished --batch --to=b cave
    expect_status 0 "finished build"
    expect_equal "$out" $'Total >COMND lines (must be <16000): 7\nTotal source lines: 13' "totals"
    expect_equal "$err" "" "nothing on standard error"
    run dialog --interface=headless --keys=cYNB cave
    for ext in SL1 SL2 SL3 SL4 SL5 SL6; do
        cmp -s "$scratch/finished/CAVE.$ext" "$scratch/dialog/CAVE.$ext" || fail "CAVE.$ext differs from the dialog's"
    done
}

# --display copies every echoed line to standard output.
section_display_echoes_the_source() {
    sources
    dos ' comment' '>REMAR' 'first remark' '<' '>DONE!' >"$scratch/sources/CAVE.ADV"
    run display --batch --to=A --display CAVE.ADV
    expect_status 0 "display build"
    expect_equal "$out" $'\n>REMAR\nfirst remark\n<\nTotal >COMND lines (must be <16000): 5\nTotal source lines: 5' \
        "echoed lines"
}

# --drive maps the target drive to a folder.
section_target_drive_mapped_to_a_folder() {
    sources
    dos '>REMAR' 'first remark' '<' '>DONE!' >"$scratch/sources/CAVE.ADV"
    mkdir -p "$scratch/sources/out"
    run drive --batch --to=D --drive=D=out cave
    expect_status 0 "build to a mapped drive"
    [[ -f "$scratch/drive/out/CAVE.SL6" ]] || fail "the header file is not on drive D"
}

# An error in the source: every line of the message in one, where the line stands,
# status 1; in an include file the include file is named.
section_source_errors() {
    sources
    dos '>REMAR' 'x' '<' '>LOC' '>DONE!' >"$scratch/sources/CAVE.ADV"
    run bad_heading --batch --to=A cave
    expect_status 1 "bad heading"
    expect_equal "$err" \
        "CAVE.ADV:4: error: INCORRECT SEGMENT HEADING. CHECK YOUR DATA FILE FOR ACCURACY. SEGMENT HEADING READS: >LOC." \
        "bad heading message"
    [[ ! -f "$scratch/bad_heading/CAVE.SL6" ]] || fail "an abandoned build wrote a header file"

    sources
    dos '>REMAR' 'x' '<' '>INCLU' 'ROOMS.INC' '>DONE!' >"$scratch/sources/CAVE.ADV"
    dos ' filler' '>ENDIN' '>REMAR' 'never read' >"$scratch/sources/ROOMS.INC"
    dos ' filler' '>REMAR' 'x' '>LOCAT' >"$scratch/sources/BROKEN.INC"
    dos '>INCLU' 'BROKEN.INC' >"$scratch/sources/BROKEN.ADV"
    run include_error --batch --to=A broken
    expect_status 1 "error in an include file"
    expect_equal "$err" \
        "BROKEN.INC:4: error: .ADV FILE >REMAR ERROR!!!!! You may need a < before a line which reads: >LOCAT" \
        "include error message"
    run include_ok --batch --to=A cave
    expect_status 0 "include and endin"
}

# The faults that would read the same lines for ever, and a missing include file.
section_include_faults() {
    sources
    dos '>REMAR' 'x' '<' '>ENDIN' >"$scratch/sources/CAVE.ADV"
    run stray_endin --batch --to=A cave
    expect_status 1 "endin outside an include"
    expect_equal "$err" "CAVE.ADV:4: error: >ENDIN FOUND WHILE NO INCLUDE FILE IS BEING READ." "stray endin message"
    dos '>INCLU' 'LOOP.INC' >"$scratch/sources/SELF.ADV"
    dos '>INCLU' 'LOOP.INC' >"$scratch/sources/LOOP.INC"
    run self_include --batch --to=A self
    expect_status 1 "include of itself"
    expect_equal "$err" "LOOP.INC:2: error: INCLUDE FILE LOOP.INC WOULD BE READ AGAIN WITHOUT END." \
        "self include message"
    dos '>INCLU' 'GONE.INC' >"$scratch/sources/GONE.ADV"
    run missing_include --batch --to=A gone
    expect_status 1 "missing include"
    expect_equal "$err" "GONE.ADV:2: error: Include file: GONE.INC is not present on this disk." \
        "missing include message"
}

# A warning does not stop the build.
section_warning_does_not_stop() {
    sources
    dos '>WORDS' 'AVERYLONGWORDINDEEDTOOLONG' '<' >"$scratch/sources/CAVE.ADV"
    run warning --batch --to=A cave
    expect_status 0 "build with a warning"
    [[ "$err" == "CAVE.ADV:2: warning: "* ]] || fail "warning message: [$err]"
}

# Each message of the sections, its lines joined as the screen shows them; the line that
# asks for a key is left out.
section_messages_keep_every_line() {
    local cases=(
        "'>WORDS' 'GET' '>DONE!'"
        "CAVE.ADV:3: error: .ADV FILE >WORDS ERROR!!! You may need a < for WORD: GET"
        "'>WORDS' 'GET' '<' '>COMND' 'GET  LAMP'"
        "CAVE.ADV:5: error: TOO MANY SPACES IN COMMAND: GET  LAMP OR NOUN MISSING."
        "'>MESSG' '1' 'Hello' '>DONE!'"
        "CAVE.ADV:4: error: .ADV FILE >MESSG ERROR!!!!! You may need a < before a line which reads: >DONE!"
        "'>OBJEC' '1' 'KITCHEN' 'LAMP'"
        "CAVE.ADV:3: error: .ADV FILE >OBJEC ERROR!!!! CHANCES ARE AN OBJECT STARTING LOCATION IS BAD."
        "'>VIDEO' 'X'"
        "CAVE.ADV:2: error: GRAPHICS INDICATOR IS INCORRECT. SHOULD BE 'E' OR 'C'."
    )
    local i
    for ((i = 0; i < ${#cases[@]}; i += 2)); do
        sources
        eval "dos ${cases[i]}" >"$scratch/sources/CAVE.ADV"
        run "message_$i" --batch --to=A cave
        expect_status 1 "${cases[i]}"
        expect_equal "$err" "${cases[i + 1]}" "message for ${cases[i]}"
    done
}

# Run-time errors that the source causes are errors in the source, status 1, at the line
# that caused them: the heading of a section the source ends in, the number that is no
# record number.
section_source_caused_run_time_errors() {
    local cases=(
        "'>REMAR' 'x' '<' '>MESSG' '4' 'Hello'"
        "CAVE.ADV:4: error: the source ends inside this >MESSG section: a message needs its number, its lines and a closing < line"
        "'>WORDS' 'GET' '<' '>WORDS' 'LAMP' '<' '>COMND' 'GET LAMP' 'DO' 'PRINT' '1' '<'"
        "CAVE.ADV:7: error: the source ends inside this command entry, which runs up to the next heading: put >DONE! after the last entry (and a name after LINK)"
        "'>OBJEC' '1' '1'"
        "CAVE.ADV:1: error: the source ends inside this >OBJEC section: an object needs its number, its start location and its description"
        "'>REMAR' 'x' '<' '>MESSG' '-3' 'Hello' 'there' '<' '>DONE!'"
        "CAVE.ADV:5: error: message number -3 is no record number: give a whole number from 1 to 16777216"
        "'>LOCAT' '' '0.5' 'HALL' 'A hall.' '<'"
        "CAVE.ADV:3: error: location number 0.5 is no record number: give a whole number from 1 to 16777216"
        "'>OBJEC' '20000000,1,LAMP'"
        "CAVE.ADV:2: error: object number 20000000 is no record number: give a whole number from 1 to 16777216"
    )
    local i
    for ((i = 0; i < ${#cases[@]}; i += 2)); do
        sources
        eval "dos ${cases[i]}" >"$scratch/sources/CAVE.ADV"
        run "caused_$i" --batch --to=A cave
        expect_status 1 "${cases[i]}"
        expect_equal "$err" "${cases[i + 1]}" "message for ${cases[i]}"
        [[ ! -f "$scratch/caused_$i/CAVE.SL6" ]] || fail "${cases[i]}: an abandoned build wrote a header file"
    done

    # >ENDIN in an include file named only inside another include file.
    sources
    dos '>INCLU' 'A.INC' '>DONE!' >"$scratch/sources/CAVE.ADV"
    dos '>INCLU' 'B.INC' >"$scratch/sources/A.INC"
    dos '>REMAR' 'x' '<' '>ENDIN' >"$scratch/sources/B.INC"
    run endin_not_found --batch --to=A cave
    expect_status 1 "endin whose include name the main file lacks"
    expect_equal "$err" \
        "B.INC:4: error: this >ENDIN goes back to CAVE.ADV after its first line that holds \"B.INC\", and none does: name every include file in the main source file, not in another include file" \
        "endin whose include name the main file lacks"
}

# Failures of the machine: the error number and what it means, status 2.
section_run_time_failures() {
    sources
    run not_there --batch --to=A nothere
    expect_status 2 "missing source"
    expect_equal "$err" "NOTHERE.ADV: error 53: file not found" "missing source message"
}

# --quiet leaves out the totals, and nothing else.
section_quiet() {
    sources
    dos '>REMAR' 'first remark' '<' '>DONE!' >"$scratch/sources/CAVE.ADV"
    run quiet --batch --to=A --quiet cave
    expect_status 0 "quiet build"
    expect_equal "$out" "" "a quiet build prints nothing"
    [[ -f "$scratch/quiet/CAVE.SL6" ]] || fail "a quiet build wrote no header file"
    run quiet_display --batch --to=A --quiet --display cave
    expect_equal "$out" $'>REMAR\nfirst remark\n<' "a quiet build with --display echoes the source alone"
}

# Likely mistakes that compile: each gives its warning at its line, changes no file (the
# dialog writes the same set and shows nothing of it), and fails the build under --werror.
section_warnings() {
    local words="'>WORDS' 'GET' '<' '>WORDS' 'LAMP' '<' '>COMND' 'GET LAMP'"
    local many_lines
    many_lines="$(printf "'1' %.0s" $(seq 16000))"
    local cases=(
        "$words 'DO' 'PRINT 9' '<' '>DONE!'"
        'CAVE.ADV:10: warning: "PRINT 9" is read as the keyword PRINT alone, and "9" after it is lost: put each operand on a line of its own'
        "$words 'DO' 'GRAPH' 'DOORWAY' '<' '>DONE!'"
        'CAVE.ADV:11: warning: "DOORWAY" is read as the keyword DO and the rest of the line is lost: a body line that begins with a keyword is that keyword, so an operand must not begin with one'
        "$words 'DO' '    PRINT' '1' '<' '>DONE!'"
        'CAVE.ADV:10: warning: "    PRINT" begins with a blank, so the keyword PRINT in it is not recognised and the line is written as it stands: body lines begin in the first column'
        "$words 'IF' \$'\\tAT' '1' 'DO' 'PRINT' '1' '<' '>DONE!'"
        # The tab is shown as an escape, as every control character in a message is.
        'CAVE.ADV:10: warning: "\x09AT" begins with a tab, so the keyword AT in it is not recognised and the line is written as it stands: body lines begin in the first column'
        "'>LOCAT' '5' 'HALL' 'A hall.' '<' '>LOCAT' '5' 'CELLAR' 'A cellar.' '<' '>DONE!'"
        'CAVE.ADV:7: warning: location 5 is written again here and replaces the one at CAVE.ADV:2: give each location a number of its own'
        "'>MESSG' '2' 'One.' '<' '>MESSG' '2.0' 'Two.' '<' '>DONE!'"
        'CAVE.ADV:6: warning: message 2 is written again here and replaces the one at CAVE.ADV:2: give each message a number of its own'
        "'>OBJEC' '3,1,LAMP' '>OBJEC' '3,2,ROPE' '>DONE!'"
        'CAVE.ADV:4: warning: object 3 is written again here and replaces the one at CAVE.ADV:2: give each object a number of its own'
        "'>OBJEC' '70000,1,LAMP' '>OBJEC' '70000,2,ROPE' '>DONE!'"
        'CAVE.ADV:4: warning: object 70000 is written again here and replaces an earlier one: give each object a number of its own'
        "'>LOCAT' '8000' 'HALL' 'A hall.' '<' '>DONE!'"
        'CAVE.ADV:2: warning: location number 8000 makes the location file (.SL2) 11 MB long: number the locations from 1 upward without large gaps'
        "'>MESSG' '1' 'Hello.' '<' '>MSGFL' 'COMMON' '>DONE!'"
        "CAVE.ADV:5: warning: this >MSGFL comes after 1 message, which is lost with the game's own message file (.SL3): put >MSGFL before the first message"
        "$words 'DO' $many_lines '<' '>DONE!'"
        'CAVE.ADV:16011: warning: the >COMND lines total 16005, and a game holds fewer than 16000: make the command entries shorter, or split the game into parts joined by LINK'
    )
    local i
    for ((i = 0; i < ${#cases[@]}; i += 2)); do
        local what="${cases[i + 1]#*warning: }"
        what="${what:0:40}"
        sources
        eval "dos ${cases[i]}" >"$scratch/sources/CAVE.ADV"
        run "warning_$i" --batch --to=A cave
        expect_status 0 "$what"
        expect_equal "$err" "${cases[i + 1]}" "warning"
        run "werror_$i" --batch --to=A --werror cave
        expect_status 1 "$what, --werror"
        expect_equal "$err" "${cases[i + 1]}"$'\nsloom: the warnings fail the build (--werror)' "$what, --werror"
        run "dialog_$i" --interface=headless --keys=cYNA "--dump-screen=$scratch/screen_$i.txt" cave
        grep -qF "Compilation finished.  Press ENTER." "$scratch/screen_$i.txt" || fail "$what: the dialog stopped"
        local file
        for file in "$scratch/warning_$i"/*.SL?; do
            file="${file##*/}"
            cmp -s "$scratch/warning_$i/$file" "$scratch/werror_$i/$file" || fail "$what: $file differs under --werror"
            cmp -s "$scratch/warning_$i/$file" "$scratch/dialog_$i/$file" || fail "$what: $file differs from the dialog's"
        done
    done
}

# A mistake made throughout a source is told ten times, the tenth saying so, not on every
# line; the others are told as before.
section_recurring_warnings_told_ten_times() {
    sources
    {
        dos '>WORDS' 'GET' '<' '>WORDS' 'LAMP' '<' '>COMND' 'GET LAMP' 'DO'
        for _ in $(seq 12); do dos '  PRINT' '1'; done
        dos '<' '>LOCAT' '2' 'HALL' 'A hall.' '<' '>LOCAT' '2' 'HALL' 'A hall.' '<' '>DONE!'
    } >"$scratch/sources/CAVE.ADV"
    run recurring --batch --to=A cave
    expect_status 0 "a mistake throughout the source"
    expect_equal "$(grep -c 'begins with a blank' <<<"$err")" 10 "indented keywords told"
    expect_equal "$(grep 'begins with a blank' <<<"$err" | tail -1)" \
        'CAVE.ADV:28: warning: "  PRINT" begins with a blank, so the keyword PRINT in it is not recognised and the line is written as it stands: body lines begin in the first column (more like this are not told)' \
        "the tenth says that no more are told"
    expect_equal "$(grep -c 'written again' <<<"$err")" 1 "the location written again"
}

# The example adventures hold none of the likely mistakes.
section_examples_without_warnings() {
    sources
    cp "$examples"/CAVE.ADV "$examples"/CAVE.INC "$examples"/TOWER.ADV "$scratch/sources/"
    local example
    for example in cave tower; do
        run "example_$example" --batch --to=A --werror --quiet "$example"
        expect_status 0 "$example"
        expect_equal "$err" "" "warnings for the example $example"
    done
}

# Command lines that make no sense.
section_usage() {
    sources
    for arguments in "--batch cave" "--batch --to=G cave" "--batch --to=A" "--batch --to=A one two"; do
        # shellcheck disable=SC2086
        run usage $arguments
        expect_status 2 "usage: $arguments"
        [[ "$err" == usage:* ]] || fail "no usage message for: $arguments"
    done
    # An option nobody knows is refused by name, with the usage.
    for arguments in "--batch --to=A --fast cave" "--fast cave" "--display cave"; do
        # shellcheck disable=SC2086
        run unknown $arguments
        expect_status 2 "unknown option: $arguments"
        [[ "$err" == "sloom: unknown option --"*$'\n'usage:* ]] || fail "unknown option $arguments: [$err]"
    done
}

# =====================================================================================
# Listing the sections, or running one.
# =====================================================================================
# shellcheck source=sections.sh
source "$(dirname "${BASH_SOURCE[0]}")/sections.sh"
choose_section "$@"
sloom="$(cd "$(dirname "${2:?usage: $0 SECTION PATH/TO/sloom}")" && pwd)/$(basename "$2")"
examples="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../examples" && pwd)"
make_scratch_folder batch

run_section "batch builds"
