#!/usr/bin/env bash
# Every benchmark of bench/README.md in one run, with the machine they ran on.
#
#   bench/run_all.sh [BUILD_DIR]      (a Release build: cmake -DCMAKE_BUILD_TYPE=Release)
#
# Takes about two minutes; the figures are worth most on an otherwise idle machine.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"

echo "## Machine"
echo "date: $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "processors: $(nproc) ($(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1))"
echo "system: $(uname -sr); load average before: $(cut -d ' ' -f 1-3 /proc/loadavg)"
echo "build: $build ($(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$build/CMakeCache.txt"))"
echo

status=0
echo "## Compile throughput against a plain copy"
"$here/compile_throughput.sh" "$build" || status=1
echo
scratch="$(mktemp -d "${TMPDIR:-/tmp}/pwrite.XXXXXX")"
"$build/bench/pwrite_cost" "$scratch" || status=1
rmdir "$scratch"
echo
echo "## Source display in a terminal"
"$here/display_in_terminal.sh" "$build" || status=1
echo
echo "## Idle processor use"
"$here/idle_cpu_all.sh" "$build" || status=1
echo
echo "## Presenting in the window"
"$here/window_present.sh" "$build" || status=1
echo
echo "## Idle processor use in the window"
"$here/idle_cpu_window.sh" "$build" || status=1
echo
echo "## The editor's picture work against a frame"
"$build/bench/picture_speed" || status=1
echo
echo "## The editor's blinking cursor and spray"
"$here/spray_cpu.sh" "$build" || status=1
echo
echo "## Includes by the tens of thousands"
"$here/include_search.sh" "$build" || status=1
echo
echo "## Lines of a gigabyte"
"$here/long_line.sh" "$build" || status=1
echo
echo "## Importing a photograph with slpic"
"$here/picture_import.sh" "$build" || status=1
exit "$status"
