#!/usr/bin/env bash
# What presenting a changed frame in the window costs, under a private Xvfb: the window
# opens at twice the monitor shape (1280x960) on a 1600x1200 screen.
#
#   bench/window_present.sh [BUILD_DIR] [FRAMES]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
frames="${2:-200}"
# shellcheck source=../tests/window/xvfb_harness.sh
source "$root/tests/window/xvfb_harness.sh"

command -v Xvfb >/dev/null || { echo "Xvfb is not installed (scripts/setup-debian installs it)" >&2; exit 2; }
log="$(mktemp "${TMPDIR:-/tmp}/xvfb-log.XXXXXX")"
trap 'xvfb_stop; rm -f "$log"' EXIT
xvfb_start 1600x1200x24 "$log"
"$build/bench/window_present" "$frames"
