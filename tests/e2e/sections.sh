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
