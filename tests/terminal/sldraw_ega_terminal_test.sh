#!/usr/bin/env bash
# sldraw in a real terminal (tmux, 80x25) on an EGA adapter: the graphic screen is drawn
# with half blocks, its texts stay readable at their places, a filled box drawn in
# colour 14 shows in the drawing area in that colour, and quitting ends with status 0.
#
#   tests/terminal/sldraw_ega_terminal_test.sh PATH-TO-SLDRAW
set -euo pipefail

sldraw="$(realpath "${1:?usage: $0 PATH-TO-SLDRAW}")"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=tmux_harness.sh
source "$here/tmux_harness.sh"

# The editor makes attribute 14 show EGA colour value 14 (red and green at two thirds, blue
# at one third); in the harness's 256-colour terminal that is the cube's 143.
yellow='5;143m'
drawing_area_colours() { tmux_capture "$session" -e -S 0 -E 12; }

tmux_test_begin sldraw_ega
tmux_start "$session" 80 25 "$sldraw" --interface=terminal --adapter=ega

tmux_wait_for "$session" "STORYLOOM GRAPHIC EDITOR vC.4" || tmux_fail "no title"
tmux_wait_for "$session" "CURRENT LOCATION: 480  87" || tmux_fail "no location line"
tmux_capture "$session" | grep -qF "▀" || tmux_fail "no picture drawn with half blocks"
! drawing_area_colours | grep -qF "$yellow" || tmux_fail "yellow in the drawing area before anything was drawn"

tmux_send "$session" -l "b"
tmux_wait_for "$session" "Empty or filled? (E/F)" || tmux_fail "no box question"
tmux_send "$session" -l "f"
tmux_wait_for "$session" "Use which color?" || tmux_fail "no colour question"
tmux_send "$session" -l "14"
tmux_send "$session" Enter Enter
# Six steps of five units down and right with the keypad digit 3.
tmux_send "$session" -l "333333"
tmux_wait_for "$session" "CURRENT LOCATION: 510 117" || tmux_fail "the cursor did not move"
tmux_send "$session" Enter
for _ in $(seq 50); do
    drawing_area_colours | grep -qF "$yellow" && break
    sleep 0.1
done
drawing_area_colours | grep -qF "$yellow" || tmux_fail "no yellow box in the drawing area"

tmux_send "$session" -l "q"
tmux_wait_for "$session" "ARE YOU SURE YOU WANT TO QUIT (Y/N)?" || tmux_fail "no quit question"
tmux_send "$session" -l "y"
tmux_wait_for "$session" "Press ENTER to end program." || tmux_fail "no last words"
tmux_send "$session" Enter
status="$(tmux_exit_status "$session")" || tmux_fail "sldraw did not end"
[[ "$status" == 0 ]] || tmux_fail "exit status $status"
echo "PASS: sldraw on EGA in a terminal"
