# shellcheck shell=bash
# What the window tests of the kit's programs share (sourced after `set -euo pipefail`, with
# `arguments` naming the test's arguments, the program first and one of them SCREENSHOT_CHECK,
# e.g. arguments=(SLPLAY SLOOM SCREENSHOT_CHECK)): the tools they need, a working folder kept
# only when the test fails, the cleanup on every way out, and `fail`, which shows what the
# program (program.err) and the X server (xvfb.log) said. Sets harness_folder, argument_paths, program,
# check, timeout_s, work and program_pid; the test starts its X server with xvfb_start and
# sets finished=true at its end. Every argument is a file: argument_paths holds them all
# made absolute before the test moves into its working folder.
harness_folder="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=../skip.sh
source "$harness_folder/../skip.sh"
# shellcheck source=xvfb_harness.sh
source "$harness_folder/xvfb_harness.sh"

if (($# != ${#arguments[@]})); then
    echo "usage: $0 ${arguments[*]}" >&2
    exit 2
fi
require_tool Xvfb
require_tool xdotool
require_tool xwd
argument_paths=()
for argument in "$@"; do argument_paths+=("$(realpath "$argument")"); done
program="${argument_paths[0]}"
for index in "${!arguments[@]}"; do
    [[ "${arguments[index]}" == SCREENSHOT_CHECK ]] && check="${argument_paths[index]}"
done
# A sanitizer build reports what the system's libraries keep at exit; only that is overlooked.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$harness_folder/leak_suppressions.txt:print_suppressions=0"
readonly timeout_s=15

work="$(mktemp -d "${TMPDIR:-/tmp}/$(basename "$0" .sh).XXXXXX")"
program_pid=""
finished=false
end_test() {
    set +e
    [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null
    xvfb_stop
    if $finished; then rm -rf "$work"; else echo "the test's files are kept in $work" >&2; fi
}
trap end_test EXIT
cd "$work"

fail() {
    echo "FAIL: $*" >&2
    for file in program.err xvfb.log; do
        [[ -s "$file" ]] && { echo "$file:" >&2; sed 's/^/| /' "$file" >&2; }
    done
    exit 1
}
