#!/usr/bin/env bash
# What showing the source costs an interactive compile in a real terminal (tmux, 80x25).
#
#   bench/display_in_terminal.sh [BUILD_DIR] [LINES] [RUNS]
#
# Generates an adventure source of LINES lines (default 5,000,000, so that a compile takes
# seconds), starts sloom on it in tmux, answers C (colour monitor), Y (compile), Y or N
# (display source) and A (drive), and times from the drive answer until "Compilation
# finished.  Press ENTER." shows in the pane. Does this RUNS times (default 3) for each
# answer and prints the best of each and their ratio. Target: display on takes at most
# 1.5x display off, as the screen is presented at frame rate, not per line.
#
# The pane is looked at every 0.05 s (each look costs tmux a little processor time too),
# so a time is late by up to about 0.1 s.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
lines="${2:-5000000}"
runs="${3:-3}"
# shellcheck source=../tests/terminal/tmux_harness.sh
source "$root/tests/terminal/tmux_harness.sh"

sloom="$build/compiler/sloom"
[[ -x "$sloom" ]] || { echo "$sloom is not built" >&2; exit 2; }
finished_text="Compilation finished.  Press ENTER."
poll_s=0.05
compile_timeout_s=600

work="$(mktemp -d "${TMPDIR:-/tmp}/display-bench.XXXXXX")"
session="display"
cleanup() {
    tmux_stop "$session" || true
    rm -rf "$work"
}
trap cleanup EXIT
"$build/bench/generate_adventure" "$lines" "$work"
total_lines="$(cat "$work"/BIG.ADV "$work"/*.INC | wc -l)"

now() { date +%s.%N; }

# compile_seconds Y|N: one interactive compile; prints the seconds from the drive answer
# to the totals screen.
compile_seconds() {
    local display="$1"
    rm -f "$work"/BIG.SL?
    tmux_start "$session" 80 25 bash -c 'cd "$1" && exec "$2" big' _ "$work" "$sloom"
    tmux_wait_for "$session" "(C/M)?" >/dev/null
    tmux_send "$session" -l C
    tmux_wait_for "$session" "COMPILE BIG.ADV (Y/N)?" >/dev/null
    tmux_send "$session" -l Y
    tmux_wait_for "$session" "display source while compiling (Y/N)?" >/dev/null
    tmux_send "$session" -l "$display"
    tmux_wait_for "$session" "Enter drive name to compile to (A-F):" >/dev/null
    local start end
    start="$(now)"
    tmux_send "$session" -l A
    local deadline=$((SECONDS + compile_timeout_s))
    until tmux_capture "$session" | grep -qF -- "$finished_text"; do
        ((SECONDS < deadline)) || { echo "the compile did not finish in ${compile_timeout_s}s" >&2; exit 1; }
        sleep "$poll_s"
    done
    end="$(now)"
    tmux_stop "$session" || true
    awk -v a="$start" -v b="$end" 'BEGIN { printf "%.2f", b - a }'
}

best() { printf '%s\n' "$@" | sort -g | head -n 1; }

off=() on=()
for ((run = 1; run <= runs; run++)); do
    off+=("$(compile_seconds N)")
    on+=("$(compile_seconds Y)")
done
best_off="$(best "${off[@]}")"
best_on="$(best "${on[@]}")"
printf 'source lines: %s   runs: %s\n' "$total_lines" "$runs"
printf 'display off: %s s   (runs: %s)\n' "$best_off" "${off[*]}"
printf 'display on:  %s s   (runs: %s)\n' "$best_on" "${on[*]}"
awk -v a="$best_on" -v b="$best_off" 'BEGIN { printf "ratio on/off: %.2f   (target: at most 1.5)\n", a / b }'
