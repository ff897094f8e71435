#!/usr/bin/env bash
# sloom in a real terminal (tmux, 80x25): the monitor question, the three questions of
# the compile dialog, the totals screen, the start screen after Enter and the end by Q;
# the compiled set is on the disk afterwards. Then, in a terminal made too small, a key
# waits until the screen can be seen again.
#
#   tests/terminal/sloom_terminal_test.sh PATH-TO-SLOOM
set -euo pipefail

sloom="$(realpath "${1:?usage: $0 PATH-TO-SLOOM}")"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=../skip.sh
source "$here/../skip.sh"
require_tool tmux
# shellcheck source=tmux_harness.sh
source "$here/tmux_harness.sh"

tmux_test_begin sloom
printf '>REMAR\r\nA small cave.\r\n<\r\n>DONE!\r\n' > CAVE.ADV

tmux_start "$session" 80 25 "$sloom" cave

tmux_wait_for "$session" "Color or Mono monitor (C/M)?" || tmux_fail "no monitor question"
tmux_send "$session" -l "C"
tmux_wait_for "$session" "Do you wish to COMPILE CAVE.ADV (Y/N)?" || tmux_fail "no compile question"
tmux_send "$session" -l "Y"
tmux_wait_for "$session" "Do you wish to display source while compiling (Y/N)?" || tmux_fail "no display question"
tmux_send "$session" -l "N"
tmux_wait_for "$session" "Enter drive name to compile to (A-F):" || tmux_fail "no drive question"
tmux_send "$session" -l "A"
tmux_wait_for "$session" "Compilation finished.  Press ENTER." || tmux_fail "no totals screen"
tmux_capture "$session" | grep -qF "Total source lines:     4" || tmux_fail "the source line total is not 4"

tmux_send "$session" Enter
tmux_wait_for "$session" "The ultimate stand-alone adventure system" || tmux_fail "no start screen"
tmux_wait_for "$session" "Enter monitor type: C-color  M-mono or  P-print instructions   Q-quit" ||
    tmux_fail "no start screen menu"
tmux_send "$session" -l "Q"

status="$(tmux_exit_status "$session")" || tmux_fail "sloom did not end"
[[ "$status" == 0 ]] || tmux_fail "exit status $status"

for ext in SL1 SL2 SL3 SL4 SL5 SL6; do
    [[ -f "CAVE.$ext" ]] || tmux_fail "CAVE.$ext was not written"
done
[[ "$(od -An -c CAVE.SL6)" == "$(printf '12\r\n-*--@!*(\r\n \r\nN\r\n' | od -An -c)" ]] ||
    tmux_fail "the header file holds $(od -An -c CAVE.SL6)"

# While the terminal is too small, the enlarge notice stands and a key typed meanwhile
# waits: the Enter that ends the program at the monitor question ends it only once the
# question can be seen again.
tmux_stop "$session" || true  # a fresh server for the next start
tmux_start "$session" 80 25 "$sloom" cave
tmux_wait_for "$session" "Color or Mono monitor (C/M)?" || tmux_fail "no monitor question"
tmux_resize "$session" 60 20
tmux_wait_for "$session" "Please enlarge this terminal" || tmux_fail "no enlarge notice"
tmux_send "$session" Enter
if tmux_exit_status "$session" 2 >/dev/null 2>&1; then
    tmux_fail "a key typed while the enlarge notice stood reached the program"
fi
tmux_resize "$session" 80 25
status="$(tmux_exit_status "$session")" || tmux_fail "the waiting Enter did not end sloom once the screen could be seen"
[[ "$status" == 0 ]] || tmux_fail "exit status $status after the waiting Enter"
