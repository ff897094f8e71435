#!/usr/bin/env bash
# sldraw in a real terminal (tmux, 80x25) on an EGA adapter: a picture drawn with every tool
# of the graphic modes (box, circle, line, spray, freehand, palette, fill) is saved and the
# editor quits; started again, it retrieves the picture and saves it under another name,
# which must give the same files byte for byte. A graphic screen shows no text to wait for in
# a terminal, so keys are sent ahead (the editor reads them in order) with a pause after
# ESC, which the terminal tells from the start of an escape sequence only by the time after it.
#
#   tests/terminal/sldraw_pictures_terminal_test.sh PATH-TO-SLDRAW
set -euo pipefail

sldraw="$(realpath "${1:?usage: $0 PATH-TO-SLDRAW}")"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=../skip.sh
source "$here/../skip.sh"
require_tool tmux
# shellcheck source=tmux_harness.sh
source "$here/tmux_harness.sh"

tmux_test_begin sldraw_pictures

# keys TEXT...: literal keys, and tmux key names in braces ({Enter}, {Escape}, {Down}...).
keys() {
    local piece
    for piece in "$@"; do
        if [[ "$piece" == \{*\} ]]; then
            tmux_send "$session" "${piece:1:-1}"
        else
            tmux_send "$session" -l "$piece"
        fi
        [[ "$piece" == "{Escape}" ]] && sleep 0.3
    done
    return 0
}

# run_editor KEYS...: starts sldraw, waits for its picture, types the keys, and expects the
# program to have ended with status 0 (the keys end with quitting).
run_editor() {
    tmux_start "$session" 80 25 "$sldraw" --interface=terminal --adapter=ega
    tmux_wait_for "$session" "▀" || tmux_fail "no picture"
    keys "$@"
    local status
    status="$(tmux_exit_status "$session" 30)" || tmux_fail "sldraw did not end"
    [[ "$status" == 0 ]] || tmux_fail "exit status $status"
    tmux_stop "$session" || true
}

quit=(q y "{Enter}")
run_editor \
    b f 4 "{Enter}" 333 "{Enter}" \
    c 2 "{Enter}" e 66 "{Enter}" \
    l "{Enter}" 666 "{Enter}" \
    p 14 s 3 "{Enter}" xxxxxxxxxxxxxxxxxxxx "{Right}" xxxxxxxxxx "{Escape}" \
    d "{Enter}" "{Down}" "{Down}" "{Right}" "{Escape}" \
    a 3 "{Enter}" ++++ "{Enter}" \
    2222 p 6 "{Enter}" f \
    s CAVE "{Enter}" "${quit[@]}"
for extension in GR1 GR2 GR3 GR4 GR5; do
    [[ -s "CAVE.$extension" ]] || tmux_fail "CAVE.$extension was not saved"
done
# The frame alone sets about 420 bytes of each plane; the box and the fill set many more of
# plane 2 (attributes 4 and 6).
set_bytes="$(tail -c +8 CAVE.GR3 | tr -d '\0' | wc -c)"
((set_bytes > 1000)) || tmux_fail "the drawing is missing from plane 2 ($set_bytes bytes set)"
grep -q $'^ 5 \r$' <(sed -n 3p CAVE.GR5) || tmux_fail "the changed palette was not saved: $(sed -n 3p CAVE.GR5)"

run_editor r CAVE "{Enter}" s COPY "{Enter}" "${quit[@]}"
for extension in GR1 GR2 GR3 GR4 GR5; do
    cmp -s "CAVE.$extension" "COPY.$extension" || tmux_fail "COPY.$extension differs from CAVE.$extension"
done
[[ -z "$(find . -name '*.partial')" ]] || tmux_fail "temporary files were left behind"
echo "PASS: sldraw saves a picture in a terminal and retrieves it after a new start"
