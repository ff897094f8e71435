#!/usr/bin/env bash
# Processor use of programs waiting for a key in the window, under a private Xvfb: the
# share of one core taken by the program, and by the X server for what the program
# draws (the blinking cursor and text, a changing logo). Target: under 2% for the program.
#
#   bench/idle_cpu_window.sh [BUILD_DIR] [SECONDS]
#
# Prints a Markdown table and ends with status 1 when a program takes 2% or more.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
seconds="${2:-10}"
limit_percent=2
# shellcheck source=process_cpu.sh
source "$here/process_cpu.sh"
# shellcheck source=../tests/window/xvfb_harness.sh
source "$root/tests/window/xvfb_harness.sh"

for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed (scripts/setup-debian installs it)" >&2; exit 2; }
done
work="$(mktemp -d "${TMPDIR:-/tmp}/idle-window.XXXXXX")"
program_pid=""
stop_program() {
    [[ -n "$program_pid" ]] || return 0
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    program_pid=""
    return 0
}
trap 'stop_program; xvfb_stop; rm -rf "$work"' EXIT
cd "$work"
printf '>REMAR\r\nA small cave.\r\n<\r\n>DONE!\r\n' > GOOD.ADV
xvfb_start 1600x1200x24 xvfb.log

failed=0
echo "| program, where it waits | program | X server |"
echo "| --- | --- | --- |"
# place DESCRIPTION KEYS -- COMMAND...: KEYS (xdotool key names, one step a second) take
# the program to where it waits.
place() {
    local description="$1" keys="$2"
    shift 3
    "$@" --interface=window 2>program.err &
    program_pid=$!
    local window
    window="$(timeout 15 xdotool search --sync --onlyvisible --pid "$program_pid" | head -n 1)"
    xdotool windowfocus --sync "$window"
    local key
    for key in $keys; do
        sleep 1
        xdotool key "$key"
    done
    sleep 1
    [[ -n "${IDLE_WINDOW_SHOTS:-}" ]] && xwd -silent -id "$window" >"$IDLE_WINDOW_SHOTS/$(date +%s%N).xwd"
    local shares
    mapfile -t shares < <(core_shares "$seconds" "$program_pid" "$xvfb_pid")
    echo "| $description | ${shares[0]}% | ${shares[1]}% |"
    awk -v p="${shares[0]}" -v l="$limit_percent" 'BEGIN { exit !(p >= l) }' && failed=1
    stop_program
}

place "sloom, start screen: a waiting poll every frame, the logo changing, arrows and cursor blinking" \
    "c y n a Return" -- "$build/compiler/sloom" good
place "sloom, monitor question: a key read, the cursor blinking" "" -- "$build/compiler/sloom"
place "sltabs, file name prompt: a key read, the cursor blinking" "" -- "$build/tabconv/sltabs"
place "a graphic screen (EGA): a key read, nothing blinking" "" -- "$build/tests/window/picture_program"
exit "$failed"
