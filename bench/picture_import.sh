#!/usr/bin/env bash
# slpic importing a photograph: a photo-like PNG of 1920 x 1080 pixels (made here by
# generate_photo) made into a picture set in every mode, and in modes E and C with
# Floyd-Steinberg dithering too. Prints wall time, processor time and peak memory of each,
# the best of $STORYLOOM_BENCH_RUNS runs (default 5). Target: under a second each.
#
#   bench/picture_import.sh [BUILD_DIR] [WIDTH HEIGHT]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
width=${2:-1920}
height=${3:-1080}
runs=${STORYLOOM_BENCH_RUNS:-5}

work=$(mktemp -d "${TMPDIR:-/tmp}/picture-import.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
"$build/bench/generate_photo" photo.png "$width" "$height"

printf '%-12s %10s %8s %8s %9s %7s\n' import pixels wall_s cpu_s peak_MiB status
for mode in E E-dither C C-dither M; do
    options=("--mode=${mode%%-*}")
    [[ "$mode" == *-dither ]] && options+=(--dither)
    best=""
    for ((run = 0; run < runs; ++run)); do
        cat photo.png >/dev/null
        line="$("$build/bench/measure" "$build/picture_tool/slpic" import photo.png PHOTO "${options[@]}" --force 2>&1 >/dev/null | tail -1)"
        read -r wall _ <<<"$line"
        if [[ -z "$best" ]] || awk -v a="$wall" -v b="${best%% *}" 'BEGIN{exit !(a < b)}'; then best="$line"; fi
    done
    read -r wall cpu peak status <<<"$best"
    printf '%-12s %10s %8s %8s %9s %7s\n' "$mode" "${width}x$height" "$wall" "$cpu" \
        "$(awk -v k="$peak" 'BEGIN{printf "%.1f", k/1024}')" "$status"
done
