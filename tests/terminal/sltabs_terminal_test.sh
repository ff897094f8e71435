#!/usr/bin/env bash
# sltabs in a real terminal (tmux, 80x25): the title and both prompts show, typed
# answers (with a correction by Backspace) reach the program, the source file is
# converted and "CONVERSION COMPLETED." is the last thing on the screen.
#
#   tests/terminal/sltabs_terminal_test.sh PATH-TO-SLTABS
set -euo pipefail

sltabs="$(realpath "${1:?usage: $0 PATH-TO-SLTABS}")"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=../skip.sh
source "$here/../skip.sh"
require_tool tmux
# shellcheck source=tmux_harness.sh
source "$here/tmux_harness.sh"

tmux_test_begin sltabs
printf 'a\t\tb\r\nno tab\r\n' > CAVE.ADV

# The program's screen must outlive the program so that its last line can be read: the
# program starts only once the pane has been told to keep no separate alternate screen.
go="$work/go"
tmux_start "$session" 80 25 bash -c 'while [[ ! -e "$1" ]]; do sleep 0.05; done; shift; exec "$@"' \
    wait-for-go "$go" "$sltabs"
_tmux set-window-option -g alternate-screen off >/dev/null
touch "$go"

tmux_wait_for "$session" "STORYLOOM TAB CONVERTER PROGRAM vC.1" || tmux_fail "no title"
# The pane shows rows without their trailing blanks, so the marker's blank is not seen.
tmux_wait_for "$session" "Enter name of your adventure file (filename.ADV): ?" || tmux_fail "no file name prompt"
tmux_send "$session" -l "cavx"
tmux_send "$session" BSpace
tmux_send "$session" -l "e.adv"
tmux_send "$session" Enter
tmux_wait_for "$session" "How many spaces does your tab key skip?" || tmux_fail "no tab width prompt"
tmux_send "$session" -l "4"
tmux_send "$session" Enter
tmux_wait_for "$session" "CONVERSION COMPLETED." || tmux_fail "no completion message"

status="$(tmux_exit_status "$session")" || tmux_fail "sltabs did not end"
[[ "$status" == 0 ]] || tmux_fail "exit status $status"
tmux_capture "$session" | grep -qxF "Enter name of your adventure file (filename.ADV): ? cave.adv" ||
    tmux_fail "the typed file name is not shown as corrected"

expected="$(printf 'a        b\r\nno tab\r\n' | od -An -c)"
actual="$(od -An -c CAVE.ADV)"
[[ "$actual" == "$expected" ]] || tmux_fail "CAVE.ADV holds$actual instead of$expected"
[[ ! -e "TEMPFILE.!@#" ]] || tmux_fail "TEMPFILE.!@# was left behind"
echo "PASS: sltabs in a terminal"
