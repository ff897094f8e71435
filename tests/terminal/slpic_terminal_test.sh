#!/usr/bin/env bash
# slpic show in a real terminal (tmux, 80x25): a character picture shows its characters at
# their places, an EGA picture is drawn with half blocks, any key ends the program with
# status 0.
#
#   tests/terminal/slpic_terminal_test.sh PATH-TO-SLPIC
set -euo pipefail

slpic="$(realpath "${1:?usage: $0 PATH-TO-SLPIC}")"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cases="$here/../e2e/cases/sldraw"
# shellcheck source=../skip.sh
source "$here/../skip.sh"
require_tool tmux
# shellcheck source=tmux_harness.sh
source "$here/tmux_harness.sh"

tmux_test_begin slpic
cp "$cases/mono_character_picture_written_by_hand/input/HAND.GR6" "$cases/ega_retrieve_a_saved_picture/input/"* .

tmux_start "$session" 80 25 "$slpic" show HAND --interface=terminal
tmux_wait_for "$session" "▒  A HOUSE" || tmux_fail "the character picture does not show"
tmux_capture "$session" | sed -n 13p | grep -qF "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒" || tmux_fail "no frame on row 13"
tmux_send "$session" -l "x"
status="$(tmux_exit_status "$session")" || tmux_fail "slpic did not end at a key"
[[ "$status" == 0 ]] || tmux_fail "exit status $status"
tmux_stop "$session" || true

tmux_start "$session" 80 25 "$slpic" show CAVE --interface=terminal
tmux_wait_for "$session" "▀" || tmux_fail "the EGA picture is not drawn with half blocks"
tmux_send "$session" Enter
status="$(tmux_exit_status "$session")" || tmux_fail "slpic did not end at ENTER"
[[ "$status" == 0 ]] || tmux_fail "exit status $status"
echo "PASS: slpic show in a terminal"
