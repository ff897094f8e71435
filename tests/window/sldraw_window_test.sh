#!/usr/bin/env bash
# The editor in a real window (Xvfb): it opens a window by itself when there is a display,
# a filled box drawn with keys typed by xdotool shows as the same picture a headless run of
# those keys leaves, and quitting with Y and ENTER ends it with status 0.
#
#   tests/window/sldraw_window_test.sh SLDRAW SCREENSHOT_CHECK
set -euo pipefail

arguments=(SLDRAW SCREENSHOT_CHECK)
# shellcheck source=program_window_harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/program_window_harness.sh"

# A filled box in colour 14 from the middle of the drawing area, six steps down and right.
box_script='bf14{ENTER}{ENTER}333333{ENTER}'
status=0
"$program" --interface=headless --adapter=ega --keys="$box_script" --dump-picture=box.png || status=$?
((status == 3)) || fail "the headless run ended with status $status"

xvfb_start 1600x1200x24 xvfb.log "$timeout_s" || fail "no X server"
"$program" 2>program.err &
program_pid=$!
window="$(timeout "$timeout_s" xdotool search --sync --onlyvisible --name '^sldraw$' | head -n 1)" ||
    fail "no window within ${timeout_s}s"
xdotool windowfocus --sync "$window"

expect_window() {
    local picture="$1" what="$2"
    xvfb_window_shows "$check" "$window" "$picture" "$what" "$timeout_s" ||
        fail "$what: the window does not show $picture: $(cat difference) (screenshot in shot-$what.png)"
}

xdotool type --delay 60 "bf14"
xdotool key --delay 60 Return Return
xdotool type --delay 60 "333333"
xdotool key Return
expect_window box.png "box"

xdotool type --delay 60 "qy"
xdotool key Return
status=0
wait "$program_pid" || status=$?
program_pid=""
((status == 0)) || fail "quitting ended the editor with status $status"
finished=true
echo "the editor drew the box of the headless run in its window and quit"
