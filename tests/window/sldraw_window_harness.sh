# shellcheck shell=bash
# What the editor's window tests share (sourced after `set -euo pipefail`, with the test's
# arguments SLDRAW SCREENSHOT_CHECK): the tools they need, a working folder kept only when
# the test fails, a private X server, and `fail`, which shows what the editor and the
# server said. Sets sldraw, check, timeout_s, work and editor_pid; the test sets
# finished=true at its end.
harness_folder="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=../skip.sh
source "$harness_folder/../skip.sh"
# shellcheck source=xvfb_harness.sh
source "$harness_folder/xvfb_harness.sh"

if (($# != 2)); then
    echo "usage: $0 SLDRAW SCREENSHOT_CHECK" >&2
    exit 2
fi
require_tool Xvfb
require_tool xdotool
require_tool xwd
sldraw="$(realpath "$1")"
check="$(realpath "$2")"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$harness_folder/leak_suppressions.txt:print_suppressions=0"
readonly timeout_s=15

work="$(mktemp -d "${TMPDIR:-/tmp}/$(basename "$0" .sh).XXXXXX")"
editor_pid=""
finished=false
end_test() {
    set +e
    [[ -n "$editor_pid" ]] && kill "$editor_pid" 2>/dev/null && wait "$editor_pid" 2>/dev/null
    xvfb_stop
    if $finished; then rm -rf "$work"; else echo "the test's files are kept in $work" >&2; fi
}
trap end_test EXIT
cd "$work"

fail() {
    echo "FAIL: $*" >&2
    for file in editor.err xvfb.log; do
        [[ -s "$file" ]] && { echo "$file:" >&2; sed 's/^/| /' "$file" >&2; }
    done
    exit 1
}
