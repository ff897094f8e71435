#!/usr/bin/env bash
# slplay in a real terminal (tmux, 80x25): the bundled adventure played from the clearing to
# the treasure, the grotto's picture drawn with half blocks above the text, the won game
# ending with status 0; and a text longer than the screen waiting at --More-- for a key.
#
#   tests/terminal/slplay_terminal_test.sh PATH-TO-SLPLAY PATH-TO-SLOOM
set -euo pipefail

slplay="$(realpath "${1:?usage: $0 PATH-TO-SLPLAY PATH-TO-SLOOM}")"
sloom="$(realpath "${2:?usage: $0 PATH-TO-SLPLAY PATH-TO-SLOOM}")"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
examples="$(cd "$here/../../examples" && pwd)"
# shellcheck source=../skip.sh
source "$here/../skip.sh"
require_tool tmux
# shellcheck source=tmux_harness.sh
source "$here/tmux_harness.sh"

tmux_test_begin slplay
cp "$examples/CAVE.ADV" "$examples/CAVE.INC" "$examples"/GROTTO.GR? .
"$sloom" --batch --to=C --quiet CAVE.ADV

# type COMMAND TEXT: types a command and waits for TEXT to show.
type_command() {
    tmux_send "$session" -l "$1"
    tmux_send "$session" Enter
    tmux_wait_for "$session" "$2" || tmux_fail "\"$1\" did not show \"$2\""
}

tmux_start "$session" 80 25 "$slplay" --interface=terminal --seed=1 CAVE
tmux_wait_for "$session" "Welcome to THE CAVE OF ECHOES." || tmux_fail "no first message"
tmux_wait_for "$session" "Forest clearing" || tmux_fail "no first location"
type_command "get lamp" "Taken."
type_command "light lamp" "The lamp flares up"
type_command "s" "Cave mouth"
type_command "s" "Entrance hall"
type_command "e" "Narrow passage"
type_command "get rope" "Taken."
type_command "e" "Echo chamber"
type_command "d" "The only way out is up."
# The picture takes the rows above the text: half blocks there, the text below.
tmux_capture "$session" -S 0 -E 12 | grep -qF "▀" || tmux_fail "no picture drawn with half blocks"
tmux_capture "$session" -S 13 | grep -qF "Crystal grotto" || tmux_fail "the text is not below the picture"
type_command "get crystal" "Taken."
type_command "u" "Echo chamber"
type_command "w" "Narrow passage"
type_command "w" "Entrance hall"
type_command "s" "Underground river"
type_command "get key" "Taken."
type_command "s" "Bat roost"
type_command "tie rope" "You tie the rope"
type_command "d" "Mine shaft"
type_command "unlock door" "The vault door swings open."
type_command "e" "Treasure vault"
type_command "get gold" "Taken."
type_command "w" "Mine shaft"
type_command "u" "Bat roost"
type_command "n" "Underground river"
type_command "n" "Entrance hall"
type_command "n" "Cave mouth"
type_command "n" "You have won THE CAVE OF ECHOES!"
tmux_capture "$session" | grep -qF "Cave mouth" && tmux_fail "the screen was not cleared for the end"
tmux_send "$session" Space
status="$(tmux_exit_status "$session")" || tmux_fail "slplay did not end after the last key"
[[ "$status" == 0 ]] || tmux_fail "exit status $status"
# The next play gets a session of its own on the same server, which the end of the test stops.
_tmux kill-session -t "$session"

# A message of 30 lines: the first 23 fill the screen with --More-- below them, which waits
# for a key before line 1 scrolls away unread.
{
    printf '%s\r\n' '>WORDS' 'READ' '<' '>MESSG' '1' 'A long story.' '<' '>MESSG' '2'
    for line in $(seq 1 30); do printf 'Line %d\r\n' "$line"; done
    printf '%s\r\n' '<' '>LOCAT' '1' 'Library' 'Books.' '<' '>COMND' 'READ *' 'DO' 'PRINT' '2' '<' '>DONE!'
} >STORY.ADV
"$sloom" --batch --to=C --quiet STORY.ADV
session=slplay_more
tmux_start "$session" 80 25 "$slplay" --interface=terminal STORY
tmux_wait_for "$session" "Library" || tmux_fail "no first location"
type_command "read" "--More--"
tmux_capture "$session" | grep -qxF "Line 1" && tmux_capture "$session" | grep -qxF "Line 23" ||
    tmux_fail "the first page does not hold lines 1 to 23"
tmux_capture "$session" | grep -qxF "Line 24" && tmux_fail "line 24 came before a key was pressed"
tmux_send "$session" Space
tmux_wait_for "$session" "Line 30" || tmux_fail "the rest of the story did not follow the key"
tmux_capture "$session" | grep -qF -- "--More--" && tmux_fail "--More-- stayed on the screen"
tmux_send "$session" C-c
status="$(tmux_exit_status "$session")" || tmux_fail "slplay did not end at Ctrl-C"
[[ "$status" == 130 ]] || tmux_fail "exit status $status after Ctrl-C"
echo "PASS: slplay in a terminal"
