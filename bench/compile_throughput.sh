#!/usr/bin/env bash
# Compile throughput and memory of sloom against the floor of a plain line copy.
#
#   bench/compile_throughput.sh [BUILD_DIR] [LINES...]
#
# For each size (default 100,000, 1,000,000 and 3,000,000 lines): generates an adventure
# source (every kind of section, include files), copies its lines with plain_copy and
# compiles it with `sloom --batch --to=A BIG.ADV`, in turns, STORYLOOM_BENCH_RUNS times
# each (default 9), and prints the best wall times (with the processor time of those
# runs), their ratio and the compiler's peak memory. Targets: a 1,000,000-line source compiles in at most 2x the plain copy; peak
# memory under 64 MiB whatever the size. Both programs write into a folder under TMPDIR.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
shift || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(100000 1000000 3000000)

work=$(mktemp -d "${TMPDIR:-/tmp}/throughput.XXXXXX")
trap 'rm -rf "$work"' EXIT

runs=${STORYLOOM_BENCH_RUNS:-9}

# The two programs run in turns, so that both meet the same load from elsewhere on the
# machine; the fastest run of each counts, with the highest peak memory of all. Prints
# the "wall cpu peak_kib status" of both, copy first.
best_of_turns() {
    local best_copy="" best_compile="" line peak=0 wall cpu status
    for _ in $(seq "$runs"); do
        line=$("$build/bench/measure" "$build/bench/plain_copy" "$work/COPY.TXT" "$work"/BIG.ADV "$work"/*.INC 2>&1 >/dev/null | tail -1)
        if [ -z "$best_copy" ] || awk -v a="${line%% *}" -v b="${best_copy%% *}" 'BEGIN{exit !(a<b)}'; then best_copy=$line; fi
        line=$(cd "$work" && "$build/bench/measure" "$build/compiler/sloom" --batch --to=A BIG.ADV 2>&1 >/dev/null | tail -1)
        if [ -z "$best_compile" ] || awk -v a="${line%% *}" -v b="${best_compile%% *}" 'BEGIN{exit !(a<b)}'; then best_compile=$line; fi
        read -r _ _ run_peak _ <<<"$line"
        [ "$run_peak" -gt "$peak" ] && peak=$run_peak
    done
    read -r wall cpu _ status <<<"$best_compile"
    echo "$best_copy"
    echo "$wall $cpu $peak $status"
}

printf '%10s %8s %8s %10s %10s %7s %9s %7s\n' lines copy_s cpu_s compile_s cpu_s ratio peak_MiB status
for lines in "${sizes[@]}"; do
    rm -rf "${work:?}"/*
    "$build/bench/generate_adventure" "$lines" "$work"
    total=$(cat "$work"/BIG.ADV "$work"/*.INC | wc -l)
    { read -r copy; read -r compile; } < <(best_of_turns)
    read -r copy_wall copy_cpu _ _ <<<"$copy"
    read -r compile_wall compile_cpu compile_peak compile_status <<<"$compile"
    ratio=$(awk -v a="$compile_wall" -v b="$copy_wall" 'BEGIN{printf "%.2f", a/b}')
    peak=$(awk -v k="$compile_peak" 'BEGIN{printf "%.1f", k/1024}')
    printf '%10s %8s %8s %10s %10s %7s %9s %7s\n' "$total" "$copy_wall" "$copy_cpu" "$compile_wall" "$compile_cpu" \
        "$ratio" "$peak" "$compile_status"
done
