#!/usr/bin/env bash
# The example pictures are the editor's own work: drawn again from their key scripts
# (examples/NAME.keys) by scripts/draw-example-pictures, every picture file must equal the
# one in examples/ byte for byte, and every picture file there must have come from a script.
#
#   tests/e2e/example_pictures_test.sh PATH/TO/sldraw
set -uo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
sldraw="${1:?usage: $0 PATH/TO/sldraw}"

scratch="$(mktemp -d "${TMPDIR:-/tmp}/storyloom-example-pictures-XXXXXX")"
trap 'rm -rf "$scratch"' EXIT

if ! "$root/scripts/draw-example-pictures" "--sldraw=$sldraw" "--into=$scratch"; then
    echo "FAIL: the example pictures could not be drawn again from their key scripts" >&2
    exit 1
fi

failures=0
shopt -s nullglob
for committed in "$root"/examples/*.GR[0-6]; do
    file="$(basename "$committed")"
    if [[ ! -f "$scratch/$file" ]]; then
        echo "FAIL: examples/$file was not drawn by any key script in examples/" >&2
        failures=$((failures + 1))
    elif ! cmp "$committed" "$scratch/$file"; then
        echo "FAIL: examples/$file differs from what its key script draws now" \
             "(scripts/draw-example-pictures draws it again)" >&2
        failures=$((failures + 1))
    fi
done
for drawn in "$scratch"/*.GR[0-6]; do
    file="$(basename "$drawn")"
    if [[ ! -f "$root/examples/$file" ]]; then
        echo "FAIL: a key script draws $file, which examples/ lacks (scripts/draw-example-pictures puts it there)" >&2
        failures=$((failures + 1))
    fi
done
((failures == 0)) || exit 1
echo "PASS: every example picture is what its key script draws"
