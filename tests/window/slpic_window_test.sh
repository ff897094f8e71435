#!/usr/bin/env bash
# slpic show in a real window (Xvfb): it opens a window by itself when there is a display,
# the window shows exactly the picture that slpic exports, and a key ends it with status 0.
#
#   tests/window/slpic_window_test.sh SLPIC SCREENSHOT_CHECK
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=../skip.sh
source "$here/../skip.sh"
# shellcheck source=xvfb_harness.sh
source "$here/xvfb_harness.sh"

if (($# != 2)); then
    echo "usage: $0 SLPIC SCREENSHOT_CHECK" >&2
    exit 2
fi
require_tool Xvfb
require_tool xdotool
require_tool xwd
slpic="$(realpath "$1")"
check="$(realpath "$2")"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/leak_suppressions.txt:print_suppressions=0"
readonly timeout_s=15

work="$(mktemp -d "${TMPDIR:-/tmp}/slpic_window_test.XXXXXX")"
shown_pid=""
finished=false
end_test() {
    set +e
    [[ -n "$shown_pid" ]] && kill "$shown_pid" 2>/dev/null && wait "$shown_pid" 2>/dev/null
    xvfb_stop
    if $finished; then rm -rf "$work"; else echo "the test's files are kept in $work" >&2; fi
}
trap end_test EXIT
cd "$work"
fail() {
    echo "FAIL: $*" >&2
    for file in slpic.err xvfb.log; do
        [[ -s "$file" ]] && { echo "$file:" >&2; sed 's/^/| /' "$file" >&2; }
    done
    exit 1
}

cp "$here/../e2e/cases/sldraw/ega_retrieve_a_picture_with_its_palette/input/"* .
"$slpic" export CAVE -o exported.png || fail "the export failed"

xvfb_start 1600x1200x24 xvfb.log "$timeout_s" || fail "no X server"
"$slpic" show CAVE 2>slpic.err &
shown_pid=$!
window="$(timeout "$timeout_s" xdotool search --sync --onlyvisible --name '^slpic$' | head -n 1)" ||
    fail "no window within ${timeout_s}s"
xdotool windowfocus --sync "$window"
xvfb_window_shows "$check" "$window" exported.png shown "$timeout_s" ||
    fail "the window does not show the exported picture: $(cat difference) (screenshot in shot-shown.png)"
xdotool key Return
status=0
wait "$shown_pid" || status=$?
shown_pid=""
((status == 0)) || fail "a key ended slpic with status $status"
finished=true
echo "slpic showed in its window the picture it exports, and a key ended it"
