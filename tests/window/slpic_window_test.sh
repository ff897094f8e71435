#!/usr/bin/env bash
# slpic show in a real window (Xvfb): it opens a window by itself when there is a display,
# the window shows exactly the picture that slpic exports, and a key ends it with status 0.
#
#   tests/window/slpic_window_test.sh SLPIC SCREENSHOT_CHECK
set -euo pipefail

arguments=(SLPIC SCREENSHOT_CHECK)
# shellcheck source=program_window_harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/program_window_harness.sh"

cp "$harness_folder/../e2e/cases/sldraw/ega_retrieve_a_picture_with_its_palette/input/"* .
"$program" export CAVE -o exported.png || fail "the export failed"

xvfb_start 1600x1200x24 xvfb.log "$timeout_s" || fail "no X server"
"$program" show CAVE 2>program.err &
program_pid=$!
window="$(timeout "$timeout_s" xdotool search --sync --onlyvisible --name '^slpic$' | head -n 1)" ||
    fail "no window within ${timeout_s}s"
xdotool windowfocus --sync "$window"
xvfb_window_shows "$check" "$window" exported.png shown "$timeout_s" ||
    fail "the window does not show the exported picture: $(cat difference) (screenshot in shot-shown.png)"
xdotool key Return
status=0
wait "$program_pid" || status=$?
program_pid=""
((status == 0)) || fail "a key ended slpic with status $status"
finished=true
echo "slpic showed in its window the picture it exports, and a key ended it"
