#!/usr/bin/env bash
# The editor's pictures in a real window (Xvfb): a picture drawn with every tool of the EGA
# mode (box, circle, fill, line, spray, freehand, palette) is saved and the editor quits;
# started again, it retrieves the picture, and the window shows exactly what a headless
# run that retrieves the same files shows.
#
#   tests/window/sldraw_pictures_window_test.sh SLDRAW SCREENSHOT_CHECK
set -euo pipefail

arguments=(SLDRAW SCREENSHOT_CHECK)
# shellcheck source=program_window_harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/program_window_harness.sh"

xvfb_start 1600x1200x24 xvfb.log "$timeout_s" || fail "no X server"

# start_editor: sldraw in its window, focused; sets program_pid and window.
start_editor() {
    "$program" --adapter=ega 2>program.err &
    program_pid=$!
    window="$(timeout "$timeout_s" xdotool search --sync --onlyvisible --pid "$program_pid" | head -n 1)" ||
        fail "no window within ${timeout_s}s"
    xdotool windowfocus --sync "$window"
}
# type_keys TEXT...: each piece typed, or pressed when it names a key ({Return}, {Escape}...).
type_keys() {
    local piece
    for piece in "$@"; do
        if [[ "$piece" == \{*\} ]]; then
            xdotool key --delay 60 "${piece:1:-1}"
        else
            xdotool type --delay 60 "$piece"
        fi
    done
}
quit_editor() {
    type_keys qy "{Return}"
    local status=0
    wait "$program_pid" || status=$?
    program_pid=""
    ((status == 0)) || fail "quitting ended the editor with status $status"
}

start_editor
# Everything right of where the cursor starts, so that after a new start the cursor blinks
# over black, which the window shows between blinks as a headless run shows it.
type_keys 6666666666                              # to (530, 87)
type_keys bf4 "{Return}" 333 "{Return}"           # a filled box in attribute 4
type_keys c2 "{Return}" e66 "{Return}"            # an empty circle in attribute 2 around its corner
type_keys p2 "{Return}" f                         # the circle filled in attribute 2
type_keys l "{Return}" 666 "{Return}"             # a line
type_keys 3333p14s3 "{Return}" xxxxxxxxxx "{Right}" xxxxxxxxxx "{Escape}"  # a spray
type_keys d "{Return}" "{Down}" "{Down}" "{Right}" "{Escape}"           # freehand
type_keys a3 "{Return}" ++++ "{Return}"           # attribute 3 shows colour value 5
type_keys sCAVE "{Return}"
quit_editor
for extension in GR1 GR2 GR3 GR4 GR5; do
    [[ -s "CAVE.$extension" ]] || fail "CAVE.$extension was not saved"
done

status=0
"$program" --interface=headless --adapter=ega --keys='rCAVE{ENTER}' --dump-picture=retrieved.png || status=$?
((status == 3)) || fail "the headless retrieve ended with status $status"

start_editor
type_keys rCAVE "{Return}"
xvfb_window_shows "$check" "$window" retrieved.png retrieved "$timeout_s" ||
    fail "the window does not show the retrieved picture: $(cat difference) (screenshot in shot-retrieved.png)"
quit_editor
finished=true
echo "the editor saved a picture drawn in its window, and showed it again after a new start"
