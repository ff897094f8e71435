#!/usr/bin/env bash
# sldraw in a real terminal (tmux, 80x25) on a monochrome adapter, so in character mode:
# the editor screen shows, the cursor keys move the cursor, a box of frame characters is
# drawn between two corners, and quitting with Y and ENTER ends the program with status 0.
#
#   tests/terminal/sldraw_terminal_test.sh PATH-TO-SLDRAW
set -euo pipefail

sldraw="$(realpath "${1:?usage: $0 PATH-TO-SLDRAW}")"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=../skip.sh
source "$here/../skip.sh"
require_tool tmux
# shellcheck source=tmux_harness.sh
source "$here/tmux_harness.sh"

tmux_test_begin sldraw
tmux_start "$session" 80 25 "$sldraw" --interface=terminal --adapter=mono

tmux_wait_for "$session" "STORYLOOM GRAPHIC EDITOR vC.4" || tmux_fail "no title"
tmux_wait_for "$session" "CURRENT LOCATION:   6  60" || tmux_fail "no location line"
tmux_send "$session" -l "b"
tmux_wait_for "$session" "Empty, filled, or line? (E/F/L)" || tmux_fail "no box question"
tmux_send "$session" -l "l"
tmux_wait_for "$session" "Move to other corner. Press ENTER." || tmux_fail "no corner prompt"
tmux_send "$session" Right Right Right Down Down
tmux_wait_for "$session" "CURRENT LOCATION:   8  63" || tmux_fail "the cursor did not move"
tmux_send "$session" Enter
# The main loop blanks the prompt area once the box is drawn.
for _ in $(seq 50); do
    tmux_capture "$session" | grep -qF "Move to other corner." || break
    sleep 0.1
done
screen="$(tmux_capture "$session")"
grep -qF "┌──┐" <<<"$screen" || tmux_fail "no top of the box"
grep -qF "│  │" <<<"$screen" || tmux_fail "no sides of the box"

tmux_send "$session" -l "q"
tmux_wait_for "$session" "ARE YOU SURE YOU WANT TO QUIT (Y/N)?" || tmux_fail "no quit question"
tmux_send "$session" -l "y"
tmux_wait_for "$session" "Press ENTER to end program." || tmux_fail "no last words"
tmux_send "$session" Enter
status="$(tmux_exit_status "$session")" || tmux_fail "sldraw did not end"
[[ "$status" == 0 ]] || tmux_fail "exit status $status"
echo "PASS: sldraw in a terminal"
