#!/usr/bin/env bash
# Lines of any length in bounded memory: sources whose single lines are hundreds of
# megabytes, compiled with `sloom --batch`, and a line of tabs converted by sltabs.
#
#   bench/long_line.sh [BUILD_DIR] [BYTES]      (default 1,000,000,000)
#
# The sources, each with one line of BYTES bytes:
#   comment     a comment line of NULs (a sparse file): read and passed over
#   nul_remark  a remark line of NULs (a sparse file): read, refused at its first NUL
#   serial      a serial name of letters, shown with --display: echoed and written whole
#               to the header file
#   tabs        sltabs on a line of tabs, each made two blanks
# Prints wall time, processor time, peak memory and exit status of each. Target: peak
# memory under 64 MiB whatever the length. The letter sources take BYTES of disk each,
# the sparse ones next to nothing; everything goes to a folder under TMPDIR.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
bytes=${2:-1000000000}

work=$(mktemp -d "${TMPDIR:-/tmp}/long-line.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"

# The source is read once before, so that the figure is the program's and not the one of
# the system filling its page cache (for a sparse file, that takes longer than the compile).
measure() {
    cat ./*.ADV >/dev/null
    "$build/bench/measure" "$@" 2>&1 >/dev/null | tail -1
}
report() {
    local name="$1" line="$2" wall cpu peak status
    read -r wall cpu peak status <<<"$line"
    printf '%-11s %12s %8s %8s %9s %7s\n' "$name" "$bytes" "$wall" "$cpu" "$(awk -v k="$peak" 'BEGIN{printf "%.1f", k/1024}')" "$status"
}

printf '%-11s %12s %8s %8s %9s %7s\n' source line_bytes wall_s cpu_s peak_MiB status
printf ' ' >COMMENT.ADV
truncate -s "$((bytes + 1))" COMMENT.ADV
printf '\r\n>DONE!\r\n' >>COMMENT.ADV
report comment "$(measure "$build/compiler/sloom" --batch --to=A COMMENT.ADV)"
rm -f COMMENT.*

printf '>REMAR\r\n' >NULS.ADV
truncate -s "$((bytes + 8))" NULS.ADV
printf '\r\n<\r\n>DONE!\r\n' >>NULS.ADV
report nul_remark "$(measure "$build/compiler/sloom" --batch --to=A NULS.ADV)"
rm -f NULS.*

{ printf '>SERNM\r\n'; head -c "$bytes" /dev/zero | tr '\0' S; printf '\r\n>DONE!\r\n'; } >SERIAL.ADV
report serial "$(measure "$build/compiler/sloom" --batch --to=A --display SERIAL.ADV)"
rm -f SERIAL.*

{ head -c "$bytes" /dev/zero | tr '\0' '\t'; printf 'x\r\n'; } >TABS.ADV
report tabs "$(measure "$build/tabconv/sltabs" --interface=headless '--keys=TABS.ADV{ENTER}2{ENTER}' --dump-screen=/dev/null)"
