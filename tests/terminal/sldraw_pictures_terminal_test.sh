#!/usr/bin/env bash
# sldraw in a real terminal (tmux, 80x25) on an EGA adapter: a picture drawn with every tool
# of the graphic modes (box, circle, line, spray, freehand, palette, fill) is saved and the
# editor quits; started again, it retrieves the picture and saves it under another name,
# which must give the same files byte for byte.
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
    done
    return 0
}

# until_gone TEXT: waits until TEXT has left the screen. A terminal tells ESC from the start
# of an escape sequence only by the time after it, so the keys after an ESC wait until it
# has ended its tool (whose text the editor then blanks); keys between are typed ahead.
until_gone() {
    local _
    for _ in $(seq 100); do
        tmux_capture "$session" | grep -qF -- "$1" || return 0
        sleep 0.1
    done
    tmux_fail "\"$1\" stayed on the screen"
}

step() { tmux_wait_for "$session" "$1" 20 || tmux_fail "no \"$1\""; }

start_editor() {
    tmux_start "$session" 80 25 "$sldraw" --interface=terminal --adapter=ega
    step "CURRENT LOCATION: 480  87"
}

quit_editor() {
    keys q
    step "ARE YOU SURE YOU WANT TO QUIT (Y/N)?"
    keys y
    step "Press ENTER to end program."
    keys "{Enter}"
    local status
    status="$(tmux_exit_status "$session" 30)" || tmux_fail "sldraw did not end"
    [[ "$status" == 0 ]] || tmux_fail "exit status $status"
    tmux_stop "$session" || true
}

start_editor
keys b f 4 "{Enter}" 333 "{Enter}"                  # a filled box in attribute 4
keys c 2 "{Enter}" e 66 "{Enter}"                   # an empty circle in attribute 2
keys l "{Enter}" 666 "{Enter}"                      # a line
keys p 14 s 3 "{Enter}"                             # a spray in attribute 14 at speed 3
step "PRESS ESC TO EXIT SPRAY."
keys xxxxxxxxxxxxxxxxxxxx "{Right}" xxxxxxxxxx "{Escape}"
until_gone "PRESS ESC TO EXIT SPRAY."
keys d "{Enter}"                                    # freehand
step "Press ESC to stop drawing"
keys "{Down}" "{Down}" "{Right}" "{Escape}"
until_gone "Press ESC to stop drawing"
keys a 3 "{Enter}" ++++ "{Enter}"                   # attribute 3 shows colour value 5
keys 2222 p 6 "{Enter}" f                           # a fill in attribute 6
keys s CAVE "{Enter}"
quit_editor

for extension in GR1 GR2 GR3 GR4 GR5; do
    [[ -s "CAVE.$extension" ]] || tmux_fail "CAVE.$extension was not saved"
done
# The frame alone sets about 420 bytes of each plane; the box and the fill set many more of
# plane 2 (attributes 4 and 6).
set_bytes="$(tail -c +8 CAVE.GR3 | tr -d '\0' | wc -c)"
((set_bytes > 1000)) || tmux_fail "the drawing is missing from plane 2 ($set_bytes bytes set)"
grep -q $'^ 5 \r$' <(sed -n 3p CAVE.GR5) || tmux_fail "the changed palette was not saved: $(sed -n 3p CAVE.GR5)"

start_editor
keys r CAVE "{Enter}" s COPY "{Enter}"
quit_editor
for extension in GR1 GR2 GR3 GR4 GR5; do
    cmp -s "CAVE.$extension" "COPY.$extension" || tmux_fail "COPY.$extension differs from CAVE.$extension"
done
[[ -z "$(find . -name '*.partial')" ]] || tmux_fail "temporary files were left behind"
echo "PASS: sldraw saves a picture in a terminal and retrieves it after a new start"
