#!/usr/bin/env bash
# Includes by the tens of thousands: a main file of nothing but >INCLU lines, each naming
# an include file of its own, compiled with `sloom --batch`. Going back to the main file
# after each include must cost about the same for every include, however far down the
# main file its name stands.
#
#   bench/include_search.sh [BUILD_DIR] [COUNTS...]      (default 10,000, 40,000, 80,000)
#
# Prints for each count the main file's size, the best wall time of STORYLOOM_BENCH_RUNS
# runs (default 5) with its processor time, the time per include and the peak memory.
# Target: 80,000 includes in well under a second. Works in a folder under TMPDIR.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
shift || true
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(10000 40000 80000)
runs=${STORYLOOM_BENCH_RUNS:-5}

work=$(mktemp -d "${TMPDIR:-/tmp}/include-search.XXXXXX")
trap 'rm -rf "$work"' EXIT

printf '%9s %10s %8s %8s %12s %9s %7s\n' includes main_bytes wall_s cpu_s us_per_incl peak_MiB status
for count in "${counts[@]}"; do
    rm -rf "${work:?}"/*
    awk -v folder="$work" -v count="$count" 'BEGIN {
        for (i = 1; i <= count; i++) {
            printf ">INCLU\r\nI%05d.INC\r\n", i > (folder "/MAIN.ADV")
            file = sprintf("%s/I%05d.INC", folder, i)
            printf ">REMAR\r\n%d\r\n<\r\n>ENDIN\r\n", i > file
            close(file)
        }
        printf ">DONE!\r\n" > (folder "/MAIN.ADV")
    }'
    best=""
    for _ in $(seq "$runs"); do
        line=$(cd "$work" && "$build/bench/measure" "$build/compiler/sloom" --batch --to=A MAIN.ADV 2>&1 >/dev/null | tail -1)
        if [ -z "$best" ] || awk -v a="${line%% *}" -v b="${best%% *}" 'BEGIN{exit !(a<b)}'; then best=$line; fi
    done
    read -r wall cpu peak status <<<"$best"
    printf '%9s %10s %8s %8s %12s %9s %7s\n' "$count" "$(wc -c <"$work/MAIN.ADV")" "$wall" "$cpu" \
        "$(awk -v w="$wall" -v n="$count" 'BEGIN{printf "%.1f", w * 1e6 / n}')" \
        "$(awk -v k="$peak" 'BEGIN{printf "%.1f", k/1024}')" "$status"
done
