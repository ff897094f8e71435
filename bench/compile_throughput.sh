#!/usr/bin/env bash
# Compile throughput and memory of sloom against the floor of a plain line copy.
#
#   bench/compile_throughput.sh [BUILD_DIR] [LINES...]
#
# For each size (default 100,000, 1,000,000 and 3,000,000 lines): generates an adventure
# source (every kind of section, include files), copies its lines with plain_copy,
# compiles it with `sloom --batch --to=A BIG.ADV`, and prints the best of three wall
# times (with the processor time of that run), their ratio and the compiler's peak
# memory. Targets: a 1,000,000-line source compiles in at most 2x the plain copy; peak
# memory under 64 MiB whatever the size. Both programs write into a folder under TMPDIR.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
shift || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(100000 1000000 3000000)

work=$(mktemp -d "${TMPDIR:-/tmp}/throughput.XXXXXX")
trap 'rm -rf "$work"' EXIT

best_of_three() {  # prints "wall cpu peak_kib status" of the fastest run
    local best="" line
    for _ in 1 2 3; do
        line=$("$build/bench/measure" "$@" 2>&1 >/dev/null | tail -1)
        if [ -z "$best" ] || awk -v a="${line%% *}" -v b="${best%% *}" 'BEGIN{exit !(a<b)}'; then best=$line; fi
    done
    echo "$best"
}

printf '%10s %8s %8s %10s %10s %7s %9s %7s\n' lines copy_s cpu_s compile_s cpu_s ratio peak_MiB status
for lines in "${sizes[@]}"; do
    rm -rf "${work:?}"/*
    "$build/bench/generate_adventure" "$lines" "$work"
    total=$(cat "$work"/BIG.ADV "$work"/*.INC | wc -l)
    copy=$(best_of_three "$build/bench/plain_copy" "$work/COPY.TXT" "$work"/BIG.ADV "$work"/*.INC)
    cd "$work"
    compile=$(best_of_three "$build/compiler/sloom" --batch --to=A BIG.ADV)
    cd - >/dev/null
    read -r copy_wall copy_cpu _ _ <<<"$copy"
    read -r compile_wall compile_cpu compile_peak compile_status <<<"$compile"
    ratio=$(awk -v a="$compile_wall" -v b="$copy_wall" 'BEGIN{printf "%.2f", a/b}')
    peak=$(awk -v k="$compile_peak" 'BEGIN{printf "%.1f", k/1024}')
    printf '%10s %8s %8s %10s %10s %7s %9s %7s\n' "$total" "$copy_wall" "$copy_cpu" "$compile_wall" "$compile_cpu" \
        "$ratio" "$peak" "$compile_status"
done
