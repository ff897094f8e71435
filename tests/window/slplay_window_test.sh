#!/usr/bin/env bash
# The player in a real window (Xvfb): the bundled adventure played with commands typed by
# xdotool, into the crystal grotto, whose picture then shows in the window as a headless run
# of the same commands leaves it, text below; QUIT answered Y ends the play with status 0.
#
#   tests/window/slplay_window_test.sh SLPLAY SLOOM SCREENSHOT_CHECK
set -euo pipefail

arguments=(SLPLAY SLOOM SCREENSHOT_CHECK)
# shellcheck source=program_window_harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/program_window_harness.sh"
sloom="${argument_paths[1]}"
examples="$(cd "$harness_folder/../../examples" && pwd)"

cp "$examples/CAVE.ADV" "$examples/CAVE.INC" "$examples"/GROTTO.GR? .
"$sloom" --batch --to=C --quiet CAVE.ADV || fail "the cave does not compile"

# Into the grotto: the lamp lit on the way (its tone lasts a moment, and the keys typed
# meanwhile wait for the next command), then down from the echo chamber.
commands=("get lamp" "light lamp" "s" "s" "e" "e" "d" "get crystal")
script=""
for command in "${commands[@]}"; do script+="$command{ENTER}"; done
status=0
"$program" --interface=headless --seed=1 --keys="$script" --dump-picture=grotto.png CAVE || status=$?
((status == 3)) || fail "the headless run ended with status $status"

xvfb_start 1600x1200x24 xvfb.log "$timeout_s" || fail "no X server"
"$program" --interface=window --seed=1 CAVE 2>program.err &
program_pid=$!
window="$(timeout "$timeout_s" xdotool search --sync --onlyvisible --name '^slplay$' | head -n 1)" ||
    fail "no window within ${timeout_s}s"
xdotool windowfocus --sync "$window"

for command in "${commands[@]}"; do
    xdotool type --delay 40 "$command"
    xdotool key --delay 40 Return
done
xvfb_window_shows "$check" "$window" grotto.png grotto "$timeout_s" ||
    fail "the window does not show the grotto as the headless run does: $(cat difference) (screenshot in shot-grotto.png)"

xdotool type --delay 40 "quit"
xdotool key --delay 40 Return
xdotool type --delay 40 "y"
status=0
wait "$program_pid" || status=$?
program_pid=""
((status == 0)) || fail "QUIT answered Y ended the play with status $status"
finished=true
echo "PASS: the player showed the grotto in its window as a headless run does, and quit"
