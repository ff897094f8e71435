#!/usr/bin/env bash
# Target 7: the processor use of sldraw while its cursor blinks, and while it sprays at
# speed 0 (the fastest), 1 and 20: in a real terminal (tmux, EGA graphics in half blocks),
# and in the window under a private Xvfb (with the X server's share) when Xvfb and xdotool
# are there.
#
#   bench/spray_cpu.sh [BUILD_DIR]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
sldraw=("$build/editor/sldraw" --adapter=ega)
speeds=(0 1 20)

echo "In the terminal:"
echo "  cursor blinking: $("$here/idle_cpu.sh" --seconds 5 --wait-for "CURRENT LOCATION:" -- \
    "${sldraw[@]}" --interface=terminal | tail -n 1)"
for speed in "${speeds[@]}"; do
    # P, colour 4, S, the speed (an empty answer is 0), and the spray runs.
    steps=(--wait-for "CURRENT LOCATION:" --send p --wait-for "Use which color?" --send 4 --send Enter
           --wait-for "FILL OR SPRAY" --send s --wait-for "ENTER SPEED")
    ((speed > 0)) && steps+=(--send "$speed")
    steps+=(--send Enter --wait-for "PRESS ESC TO EXIT SPRAY.")
    echo "  spray at speed $speed: $("$here/idle_cpu.sh" --seconds 5 "${steps[@]}" -- \
        "${sldraw[@]}" --interface=terminal | tail -n 1)"
done

for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "In the window: $tool is not installed"; exit 0; }
done
# shellcheck source=process_cpu.sh
source "$here/process_cpu.sh"
# shellcheck source=../tests/window/xvfb_harness.sh
source "$root/tests/window/xvfb_harness.sh"
work="$(mktemp -d "${TMPDIR:-/tmp}/spray-window.XXXXXX")"
program_pid=""
stop_program() {
    [[ -n "$program_pid" ]] || return 0
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    program_pid=""
}
trap 'stop_program; xvfb_stop; rm -rf "$work"' EXIT
xvfb_start 1600x1200x24 "$work/xvfb.log"

# in_window DESCRIPTION KEYS: sldraw in the window, KEYS (xdotool key names) typed a second
# apart, then the shares of one core over 5 s of the program and of the X server.
in_window() {
    local description="$1" keys="$2" key window
    (cd "$work" && exec "${sldraw[@]}" --interface=window 2>/dev/null) &
    program_pid=$!
    window="$(timeout 15 xdotool search --sync --onlyvisible --pid "$program_pid" | head -n 1)"
    xdotool windowfocus --sync "$window"
    for key in $keys; do
        sleep 1
        xdotool key "$key"
    done
    sleep 1
    local shares
    mapfile -t shares < <(core_shares 5 "$program_pid" "$xvfb_pid")
    echo "  $description: sldraw ${shares[0]}%, X server ${shares[1]}% of one core"
    stop_program
}
echo "In the window:"
in_window "cursor blinking" ""
for speed in "${speeds[@]}"; do
    speed_keys=""
    ((speed > 0)) && speed_keys="$(echo "$speed" | sed 's/./& /g')"
    in_window "spray at speed $speed" "p 4 Return s $speed_keys Return"
done
