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

# An error in the source: the first message line, where the line stands, status 1; in an
# include file the include file is named.
section_source_errors() {
    sources
    dos '>REMAR' 'x' '<' '>LOC' '>DONE!' >"$scratch/sources/CAVE.ADV"
    run bad_heading --batch --to=A cave
    expect_status 1 "bad heading"
    expect_equal "$err" "CAVE.ADV:4: error: INCORRECT SEGMENT HEADING. CHECK YOUR DATA FILE FOR ACCURACY." \
        "bad heading message"
    [[ ! -f "$scratch/bad_heading/CAVE.SL6" ]] || fail "an abandoned build wrote a header file"

    sources
    dos '>REMAR' 'x' '<' '>INCLU' 'ROOMS.INC' '>DONE!' >"$scratch/sources/CAVE.ADV"
    dos ' filler' '>ENDIN' '>REMAR' 'never read' >"$scratch/sources/ROOMS.INC"
    dos ' filler' '>REMAR' 'x' '>LOCAT' >"$scratch/sources/BROKEN.INC"
    dos '>INCLU' 'BROKEN.INC' >"$scratch/sources/BROKEN.ADV"
    run include_error --batch --to=A broken
    expect_status 1 "error in an include file"
    expect_equal "$err" "BROKEN.INC:4: error: .ADV FILE >REMAR ERROR!!!!!" "include error message"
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

# Run-time failures: the error number and what it means, status 2.
section_run_time_failures() {
    sources
    dos '>REMAR' 'never closed' >"$scratch/sources/CAVE.ADV"
    run past_end --batch --to=A cave
    expect_status 2 "input past end"
    expect_equal "$err" "CAVE.ADV:2: error 62: input past end of file" "run-time error message"
    run not_there --batch --to=A nothere
    expect_status 2 "missing source"
    expect_equal "$err" "NOTHERE.ADV: error 53: file not found" "missing source message"
}

# Command lines that make no sense.
section_usage() {
    sources
    for arguments in "--batch cave" "--batch --to=G cave" "--batch --to=A" "--batch --to=A one two" \
                     "--batch --to=A --fast cave"; do
        # shellcheck disable=SC2086
        run usage $arguments
        expect_status 2 "usage: $arguments"
        [[ "$err" == usage:* ]] || fail "no usage message for: $arguments"
    done
}

# =====================================================================================
# Listing the sections, or running one.
# =====================================================================================
sections() { declare -F | sed -n 's/^declare -f section_//p'; }
if (($# == 0)); then
    sections
    exit 0
fi
section="$1"
if ! declare -F "section_$section" >/dev/null; then
    echo "$0: no section $section; the sections are: $(sections | tr '\n' ' ')" >&2
    exit 2
fi
sloom="$(cd "$(dirname "${2:?usage: $0 SECTION PATH/TO/sloom}")" && pwd)/$(basename "$2")"
scratch="$(mktemp -d "${TMPDIR:-/tmp}/sloom-batch-XXXXXX")"
trap 'rm -rf "$scratch"' EXIT

"section_$section"
if ((failures > 0)); then
    echo "$failures batch check(s) of $section failed" >&2
    exit 1
fi
echo "PASS: batch builds: $section"
