#!/usr/bin/env bash
# Target 5: the processor use of sldraw in a real terminal (tmux, EGA graphics drawn in half
# blocks) while its cursor blinks, and while it sprays at speed 0 (the fastest), 1 and 20.
# A graphic screen shows no text in the terminal to wait for, so each step waits a moment.
#
#   bench/spray_cpu.sh [BUILD_DIR]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
sldraw=("$build/editor/sldraw" --interface=terminal)

echo "cursor blinking: $("$here/idle_cpu.sh" --seconds 5 --pause 1.5 -- "${sldraw[@]}" | tail -n 1)"
for speed in 0 1 20; do
    # P, colour 4, S, the speed (an empty answer is 0), and the spray runs.
    steps=(--pause 1.5 --send p --pause 0.5 --send 4 --send Enter --pause 0.5 --send s --pause 0.5)
    ((speed > 0)) && steps+=(--send "$speed")
    steps+=(--send Enter --pause 1)
    echo "spray at speed $speed: $("$here/idle_cpu.sh" --seconds 5 "${steps[@]}" -- "${sldraw[@]}" | tail -n 1)"
done
