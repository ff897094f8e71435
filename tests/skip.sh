# shellcheck shell=bash
# How a test script says that a check cannot run, sourced by the scripts under tests/.
# CTest registers these scripts with SKIP_RETURN_CODE 77, so that a check that did not run
# shows as "Skipped", never as "Passed".

skip_status=77

# skip REASON: ends the test as skipped.
skip() {
    echo "SKIP: $*"
    exit "$skip_status"
}

# require_tool TOOL: a tool that scripts/setup-debian installs. Without it the test is
# skipped, except under continuous integration (CI=true), where it must be there: a
# missing tool there fails the test rather than hide what it checks.
require_tool() {
    command -v "$1" >/dev/null && return 0
    if [[ "${CI:-}" == true ]]; then
        echo "FAIL: $1 is not installed (scripts/setup-debian installs it)" >&2
        exit 1
    fi
    skip "$1 is not installed (scripts/setup-debian installs it)"
}
