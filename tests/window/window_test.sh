#!/usr/bin/env bash
# The window face in a real X server (Xvfb): a program that draws into EGA and CGA memory
# runs in a window, keys are typed into it with xdotool, and screenshots of the window are
# compared with the pictures the same keys leave in a headless run: in EGA at the opening
# size and again after a resize, then in CGA. At last the window is closed as a desktop's
# close button does, which must end the program as Ctrl-C does, with its files closed.
#
#   tests/window/window_test.sh PICTURE_PROGRAM SCREENSHOT_CHECK CLOSE_WINDOW
set -euo pipefail

arguments=(PICTURE_PROGRAM SCREENSHOT_CHECK CLOSE_WINDOW)
# shellcheck source=program_window_harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/program_window_harness.sh"
close_window="${argument_paths[2]}"

# The screen is large enough for the window to open at twice the monitor shape.
readonly screen_size=1600x1200x24

xvfb_start "$screen_size" xvfb.log "$timeout_s" || fail "no X server"

# The same keys twice: as a key script, and as xdotool types them into the window. A
# navigation key with Shift, or a keypad key with NumLock, gives the keypad digit.
ega_script='{RIGHT}{RIGHT}8{DOWN}46Hi '$'\x82'
ega_typing=(key --delay 40 Right Right shift+Up KP_Down Num_Lock KP_Left Num_Lock shift+KP_Right)
ega_text='Hi é'
cga_script='{LEFT}2ok'
cga_typing=(key --delay 40 Left shift+Down)
cga_text='ok'

# A display that does not answer: the program says so and starts nothing.
status=0
DISPLAY=:65000 "$program" --interface=window 2>unreachable.err || status=$?
((status == 2)) || fail "with no X server to reach the program ended with status $status, not 2"
grep -qF "cannot start the window interface: the window system cannot be reached (DISPLAY=:65000: " unreachable.err ||
    fail "with no X server to reach the program said: $(cat unreachable.err)"

"$program" --interface=headless --keys="$ega_script{ESC}" --picture=ega.png --log=EGA.LOG ||
    fail "the headless EGA run ended with status $?"
"$program" --interface=headless --keys="$ega_script{ENTER}$cga_script{ESC}" --picture=cga.png --log=CGA.LOG ||
    fail "the headless CGA run ended with status $?"

"$program" --interface=window --log=WINDOW.LOG --dump-state=state.json 2>program.err &
program_pid=$!
window="$(timeout "$timeout_s" xdotool search --sync --onlyvisible --name '^picture_program$' | head -n 1)" ||
    fail "the window did not show within ${timeout_s}s"
xdotool windowfocus --sync "$window"

# The window shows PICTURE (checked until it does, or the time is up).
expect_window() {
    local picture="$1" what="$2"
    xvfb_window_shows "$check" "$window" "$picture" "$what" "$timeout_s" ||
        fail "$what: the window does not show $picture: $(cat difference) (screenshot in shot-$what.png)"
}

xdotool "${ega_typing[@]}"
xdotool type --delay 40 "$ega_text"
expect_window ega.png "EGA"

# Smaller than twice the monitor shape: the picture at its single size, centred on black.
xdotool windowsize "$window" 700 700
expect_window ega.png "EGA in a smaller window"

xdotool key Return
xdotool "${cga_typing[@]}"
xdotool type --delay 40 "$cga_text"
expect_window cga.png "CGA"

"$close_window" "$window" || fail "could not ask the window to close"
status=0
wait "$program_pid" || status=$?
program_pid=""
((status == 130)) || fail "closing the window ended the program with status $status, not 130 as Ctrl-C does"
grep -q '"window closed"' state.json || fail "the state dump does not say the window was closed: $(cat state.json)"
# Every key the window delivered is in the log, which only a file closed properly holds
# whole: the same lines as the headless run, whose last key was Esc.
head -n -1 CGA.LOG | cmp -s - WINDOW.LOG ||
    fail "the window's key log differs from the headless run's: $(diff <(head -n -1 CGA.LOG) WINDOW.LOG | head -n 20)"

finished=true
echo "the window showed the EGA and CGA pictures of the headless runs, and closing it ended the program"
