#!/usr/bin/env bash
# What every program of the kit shares on its command line (--help, --version, the
# refusal of an unknown option), and the kit's own files found beside the built program.
#
#   tests/e2e/kit_test.sh                                        lists the sections
#   tests/e2e/kit_test.sh SECTION PATH/TO/sloom PATH/TO/sltabs   runs one section
#
# Each section is a function section_NAME and its own test, e2e.kit.NAME.
set -uo pipefail

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# run NAME PROGRAM ARGUMENT...: runs the program in a fresh folder $scratch/NAME, without a
# terminal and without keys; sets status, out and err.
run() {
    local name="$1"
    shift
    work="$scratch/$name"
    rm -rf "$work"
    mkdir -p "$work"
    (cd "$work" && "$@" >"$work.out" 2>"$work.err" </dev/null)
    status=$?
    out="$(cat "$work.out")"
    err="$(cat "$work.err")"
}

expect_status() { [[ "$status" == "$1" ]] || fail "$2: exit status $status, expected $1 (stderr: $err)"; }

# --help: the program's usage, then the platform's options, on standard output.
section_help_for_every_program() {
    local program name
    for program in "$sloom" "$sltabs"; do
        name="${program##*/}"
        run "help_$name" "$program" --help
        expect_status 0 "$name --help"
        [[ "$out" == "usage: $name "* ]] || fail "$name --help does not begin with its usage: [${out:0:80}]"
        grep -qF -- "--kit-folder=DIR" <<<"$out" || fail "$name --help does not list the platform options"
        [[ -z "$err" ]] || fail "$name --help wrote on standard error: [$err]"
        # Wherever it stands on the line, and before anything else is looked at.
        run "help_late_$name" "$program" --interface=headless --help
        expect_status 0 "$name --interface=headless --help"
    done
    run help_batch "$sloom" --batch --to=A --help
    expect_status 0 "sloom --batch --help"
    grep -qF -- "--werror" <<<"$out" || fail "sloom --help does not list the batch options"
}

# --version: the kit's version, the one the build's project names.
section_version_for_every_program() {
    local version program name
    version="$(sed -n 's/^project(storyloom VERSION \([0-9.]*\) .*/\1/p' "$root/CMakeLists.txt")"
    [[ -n "$version" ]] || fail "no version in the project's CMakeLists.txt"
    for program in "$sloom" "$sltabs"; do
        name="${program##*/}"
        run "version_$name" "$program" --version
        expect_status 0 "$name --version"
        [[ "$out" == "$name (STORYLOOM) $version" ]] || fail "$name --version: [$out], expected version $version"
    done
}

# An option that neither the platform nor the program knows: refused by name with the
# usage on standard error, status 2, in every mode, before anything is shown or written.
section_unknown_option_refused() {
    local line name usage
    local lines=(
        "$sloom --fast"
        "$sloom --interface=headless --keys=c --fast CAVE"
        "$sloom --batch --to=A --fast CAVE"
        "$sloom --to=A CAVE"
        "$sltabs --fast"
        "$sltabs --interface=headless --fast"
    )
    for line in "${lines[@]}"; do
        # shellcheck disable=SC2086  # the line is words
        run unknown $line
        name="${line%% *}"
        name="${name##*/}"
        expect_status 2 "$line"
        usage="$name: unknown option --"*$'\n'"usage: $name "*$'\n'"($name --help lists every option)"
        # shellcheck disable=SC2053  # the expected text is a pattern
        [[ "$err" == $usage ]] || fail "$line: stderr [$err]"
        [[ -z "$out" ]] || fail "$line: wrote on standard output: [${out:0:80}]"
        [[ -z "$(ls -A "$work")" ]] || fail "$line: left files behind: $(ls -A "$work")"
    done
}

# The print menu, in a folder without instruction files, prints the kit's own: the build
# puts them beside sloom.
section_printing_finds_the_kits_own_files() {
    work="$scratch/printing"
    mkdir -p "$work"
    printf '>DONE!\r\n' >"$work/CAVE.ADV"
    (cd "$work" && "$sloom" --interface=headless "--printer=printout.txt" "--keys=c{ENTER}pp" CAVE \
        >/dev/null 2>"$work.err" </dev/null)
    status=$?
    expect_status 3 "printing the kit's files (the run ends at the monitor question)"
    cmp -s <(cat "$root/examples/INSTRUCT.DOC" "$root/examples/CATALOG") "$work/printout.txt" ||
        fail "the printout is not the kit's INSTRUCT.DOC and CATALOG"
}

# =====================================================================================
# Listing the sections, or running one.
# =====================================================================================
# shellcheck source=sections.sh
source "$(dirname "${BASH_SOURCE[0]}")/sections.sh"
choose_section "$@"
absolute() { echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"; }
sloom="$(absolute "${2:?usage: $0 SECTION PATH/TO/sloom PATH/TO/sltabs}")"
sltabs="$(absolute "${3:?usage: $0 SECTION PATH/TO/sloom PATH/TO/sltabs}")"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
make_scratch_folder kit

run_section "kit"
