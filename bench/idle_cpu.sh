#!/usr/bin/env bash
# How much processor time a program of the kit takes while it waits for a key in a real
# terminal (tmux, 80x25): the share of one core over a few seconds of waiting, taken from
# the process's own CPU time (/proc/PID/schedstat, or utime + stime in /proc/PID/stat).
# Target: under 2%.
#
#   bench/idle_cpu.sh                              sltabs (build/) at its first prompt
#   bench/idle_cpu.sh [STEP...] [--seconds N] -- COMMAND [ARGUMENT...]
#
# Steps run in the order given, once the program has started:
#   --wait-for TEXT   wait until TEXT shows on the screen
#   --send KEY        send a tmux key (Enter, Down, F1, or literal text)
# The figure is taken after the last step, e.g. sloom at its start screen:
#   bench/idle_cpu.sh --wait-for "(C/M)?" --send c --wait-for "..." -- build/compiler/sloom
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
# shellcheck source=../tests/terminal/tmux_harness.sh
source "$root/tests/terminal/tmux_harness.sh"
# shellcheck source=process_cpu.sh
source "$here/process_cpu.sh"

seconds=5
steps=()
while (($# > 0)); do
    case "$1" in
        --wait-for | --send) steps+=("$1" "$2"); shift 2 ;;
        --seconds) seconds="$2"; shift 2 ;;
        --) shift; break ;;
        *) echo "usage: $0 [--wait-for TEXT | --send KEY]... [--seconds N] -- COMMAND [ARGUMENT...]" >&2; exit 2 ;;
    esac
done
if (($# == 0)); then
    set -- "${STORYLOOM_BUILD_DIR:-$root/build}/tabconv/sltabs"
    ((${#steps[@]} > 0)) || steps=(--wait-for "Enter name of your adventure file")
fi
[[ -x "$1" ]] || { echo "$1 is not an executable program (build it first: scripts/build)" >&2; exit 2; }

session="idle"
trap 'tmux_stop "$session" || true' EXIT
tmux_start "$session" 80 25 "$@"
for ((i = 0; i < ${#steps[@]}; i += 2)); do
    case "${steps[i]}" in
        --wait-for) tmux_wait_for "$session" "${steps[i + 1]}" ;;
        --send) tmux_send "$session" "${steps[i + 1]}" ;;
    esac
done

# The pane runs the program through a shell and env, which may or may not exec it:
# follow the first child down to the process that has none.
pid="$(_tmux display-message -p -t "$session" '#{pane_pid}')"
while child="$(pgrep -P "$pid" | head -n 1)" && [[ -n "$child" ]]; do pid="$child"; done

start_ns="$(cpu_ns "$pid")"
start_time="$(date +%s.%N)"
sleep "$seconds"
end_ns="$(cpu_ns "$pid")"
end_time="$(date +%s.%N)"

awk -v ns=$((end_ns - start_ns)) -v t0="$start_time" -v t1="$end_time" \
    -v what="$(< "/proc/$pid/comm") (pid $pid)" \
    'BEGIN { printf "%s waiting: %.2f%% of one core over %.1f s\n", what, 100 * ns / 1e9 / (t1 - t0), t1 - t0 }'
