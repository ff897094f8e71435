# shellcheck shell=bash
# Test scripts made of sections (sourced): each function section_NAME is one test, which
# CMake registers as PREFIX.NAME. Run without arguments a script lists its sections; run
# with a section's name (and the programs) it runs that one.

# choose_section "$@": lists the sections and ends when there is no argument, ends with
# status 2 on a name that is no section, and otherwise sets `section`.
choose_section() {
    if (($# == 0)); then
        declare -F | sed -n 's/^declare -f section_//p'
        exit 0
    fi
    section="$1"
    if ! declare -F "section_$section" >/dev/null; then
        echo "$0: no section $section; the sections are: $(declare -F | sed -n 's/^declare -f section_//p' | tr '\n' ' ')" >&2
        exit 2
    fi
}

# run_section WHAT: runs the chosen section, whose checks count their failures in
# `failures`, and ends with status 1 when any failed; WHAT names the script's checks in the
# last line it prints.
run_section() {
    local what="$1"
    "section_$section"
    if ((failures > 0)); then
        echo "$failures check(s) of $what failed in $section" >&2
        exit 1
    fi
    echo "PASS: $what: $section"
}

# make_scratch_folder NAME: a fresh folder for the section's files, in `scratch`, that other
# users may reach (checks run as an unprivileged user), removed at exit whatever rights the
# checks left in it, unless KEEP is set (for looking at it after a failure).
make_scratch_folder() {
    scratch="$(mktemp -d "${TMPDIR:-/tmp}/storyloom-$1-XXXXXX")"
    chmod 755 "$scratch"
    trap remove_scratch_folder EXIT
}
# What the exit trap runs; a script that sets a trap of its own calls it there too.
remove_scratch_folder() {
    chmod -R u+rwX "$scratch" 2>/dev/null
    [[ -n "${KEEP:-}" ]] || rm -rf "$scratch"
}
