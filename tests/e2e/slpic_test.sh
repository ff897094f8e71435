#!/usr/bin/env bash
# slpic against the editor, and against input that cannot be trusted: every picture set,
# exported, shows what the editor shows after retrieving it; the drawing area exported,
# imported and exported again is the same picture; an imported PNG is a set the editor
# retrieves, with the frame and black around it as a fresh save leaves them; damaged and
# oversized PNG files (made at run time) are refused and nothing is written; no set or PNG
# is replaced without --force; a full disk leaves nothing behind.
#
#   tests/e2e/slpic_test.sh                                   lists the sections
#   tests/e2e/slpic_test.sh SECTION SLPIC SLDRAW PNG_TOOL     runs one section
#
# Each section is a function section_NAME and its own test, e2e.slpic.NAME; one that cannot
# run ends with exit status 77 (skipped).
set -uo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=../skip.sh
source "$here/../skip.sh"
# shellcheck source=hostile_harness.sh
source "$here/hostile_harness.sh"

cases="$here/cases/sldraw"
# What an export or an import may write.
writes='@(*.GR?|*.png)'

# Where the set's files lie on the screen of each mode (left, top, right, bottom, in pixels):
# right of the editor's menu, down to the last line the files hold; in character mode rows 1-13,
# columns 41-80.
declare -A file_region=([E]="330 0 639 177" [C]="330 0 639 100" [M]="320 0 639 181")
declare -A drawing_area=([E]="336 2 638 174" [C]="336 2 638 99" [M]="328 14 631 167")
# The adapter the editor shows each mode on.
declare -A adapter_of=([E]=ega [C]=cga [M]=mono)
# The screen around the drawing area, as rectangles that leave the area out: above, left of,
# right of and below it.
declare -A around_area=(
    [E]="0 0 639 1;0 0 335 349;639 0 639 349;0 175 639 349"
    [C]="0 0 639 1;0 0 335 199;639 0 639 199;0 100 639 199"
    [M]="0 0 639 13;0 0 327 349;632 0 639 349;0 168 639 349")

# slpic_run NAME ARGUMENT...: slpic in the work folder, where it may write picture sets and
# PNG files (set may_change to narrow that).
slpic_run() {
    local name="$1"
    shift
    may_change="${may_change-$writes}" run "$name" "$slpic" "$@"
}

# editor_retrieve NAME MODE: the editor, on the adapter of MODE, retrieves NAME; its screen
# goes to $area.editor.png.
editor_retrieve() {
    local status=0
    (cd "$work" && "$sldraw" --interface=headless "--adapter=${adapter_of[$2]}" "--keys=r$1{ENTER}" \
        "--dump-picture=$area.editor.png" >/dev/null 2>&1) || status=$?
    ((status == 3)) || fail "the editor's retrieve of $1 ended with status $status"
}

# editor_save NAME MODE KEYS: the editor draws with KEYS in MODE and saves the picture as NAME.
editor_save() {
    local status=0
    (cd "$work" && "$sldraw" --interface=headless "--adapter=${adapter_of[$2]}" "--keys=$3s$1{ENTER}" >/dev/null 2>&1) ||
        status=$?
    ((status == 3)) || fail "the editor's save of $1 ended with status $status"
}

# same_pixels WHAT A.png B.png [LEFT TOP RIGHT BOTTOM]
same_pixels() {
    local what="$1"
    shift
    local difference
    difference="$("$png_tool" compare "$@" 2>&1)" || fail "$what: $difference"
}

# The picture sets every comparison runs over, put into the work folder: those of the
# editor's own test cases, and pictures drawn with the editor here and now. Sets `sets`,
# "NAME MODE" each.
fixture_sets() {
    cp "$cases/ega_retrieve_a_saved_picture/input/"* "$work/"
    mkdir -p "$area.palette" && cp "$cases/ega_retrieve_a_picture_with_its_palette/input/"* "$area.palette/"
    for extension in GR1 GR2 GR3 GR4; do cp "$area.palette/CAVE.$extension" "$work/TINTED.$extension"; done
    cp "$area.palette/cave.gr5" "$work/TINTED.GR5"
    cp "$cases/ega_retrieve_of_a_cga_picture/input/CAVE.GR0" "$work/BOXES.GR0"
    cp "$cases/mono_character_picture_with_line_end_codes_round_trips/input/CODES.GR6" "$work/"
    cp "$cases/mono_character_picture_written_by_hand/input/HAND.GR6" "$work/"
    # Every tool of the EGA mode, and attribute 3 shown in another colour.
    editor_save DRAWN E '6666666666bf4{ENTER}333{ENTER}c2{ENTER}e66{ENTER}p2{ENTER}fl{ENTER}666{ENTER}3333p14s3{ENTER}xxxxxxxxxx{RIGHT}xxxxxxxxxx{ESC}d{ENTER}{DOWN}{DOWN}{RIGHT}{ESC}a3{ENTER}++++{ENTER}'
    editor_save DRAWN C 'bf{ENTER}3333{ENTER}c1{ENTER}e66{ENTER}l{ENTER}6666{ENTER}'
    editor_save DRAWN M 'bl33{ENTER}'
    # A character picture written by hand need not hold the frame, which the editor draws
    # over it: only its drawing area is compared.
    sets=("CAVE E" "TINTED E" "DRAWN E" "BOXES C" "DRAWN C" "CODES M" "HAND M unframed" "DRAWN M")
}

# copy_set CASE NAME: the picture set CAVE of an editor's test case as NAME.
copy_set() {
    local file
    for file in "$cases/$1/input/"*; do
        local base="${file##*/}"
        cp "$file" "$work/$2.${base##*.}"
    done
}

# same_as_the_editor NAME MODE [unframed]: slpic's export of NAME against the editor's
# screen after a retrieve, over the drawing area and (unless unframed) all that the files hold.
same_as_the_editor() {
    local name="$1" mode="$2"
    editor_retrieve "$name" "$mode"
    # shellcheck disable=SC2086  # the region is four numbers
    same_pixels "$name ($mode) against the editor" "$area.editor.png" "$work/$name-$mode.png" ${drawing_area[$mode]}
    [[ "${3:-}" == unframed ]] && return
    # shellcheck disable=SC2086  # the region is four numbers
    same_pixels "$name ($mode) against the editor" "$area.editor.png" "$work/$name-$mode.png" ${file_region[$mode]}
}

# =====================================================================================
# The sections.
# =====================================================================================

# Every fixture set exported shows, over the part of the screen its files hold, exactly
# what the editor shows after retrieving it.
section_export_shows_what_the_editor_shows() {
    area export
    local entry name mode framing
    fixture_sets
    for entry in "${sets[@]}"; do
        read -r name mode framing <<<"$entry"
        slpic_run "export $name $mode" export "$name" "--mode=$mode" -o "$name-$mode.png"
        expect_status 0 "export of $name ($mode)"
        same_as_the_editor "$name" "$mode" "$framing"
    done
}

# The drawing area exported, imported as a set and exported again is the same picture, in
# every mode; and the editor shows the imported set as slpic does.
section_drawing_area_round_trip() {
    area round_trip
    local entry name mode
    fixture_sets
    for entry in "${sets[@]}"; do
        read -r name mode _ <<<"$entry"
        slpic_run "crop of $name ($mode)" export "$name" "--mode=$mode" --crop -o "$name-$mode.png"
        expect_status 0 "crop of $name ($mode)"
        slpic_run "import of $name ($mode)" import "$name-$mode.png" BACK --mode="$mode" --force
        expect_status 0 "import of the crop of $name ($mode)"
        slpic_run "crop of the import of $name ($mode)" export BACK "--mode=$mode" --crop -o "back-$name-$mode.png"
        expect_status 0 "crop of the import of $name ($mode)"
        same_pixels "$name ($mode) there and back" "$work/$name-$mode.png" "$work/back-$name-$mode.png"
        slpic_run "whole import of $name ($mode)" export BACK "--mode=$mode" -o "BACK-$mode.png" --force
        same_as_the_editor BACK "$mode"
    done
}

# A photograph imported in every mode, with and without dithering: the editor retrieves it
# and shows what slpic shows, and around the drawing area the set is what the editor saves
# when nothing has been drawn.
section_imported_photo_in_the_editor() {
    area photo
    "$png_tool" make photo "$work/photo.png"
    local mode dither rectangle
    for mode in E C M; do
        editor_save EMPTY "$mode" ''
        slpic_run "fresh $mode" export EMPTY "--mode=$mode" -o "empty-$mode.png"
        for dither in "" --dither; do
            may_change='@(PHOTO.GR?|*.png)' slpic_run "photo $mode $dither" import photo.png "PHOTO" "--mode=$mode" $dither --force
            expect_status 0 "import of a photograph ($mode $dither)"
            slpic_run "export photo $mode" export PHOTO "--mode=$mode" -o "PHOTO-$mode.png" --force
            same_as_the_editor PHOTO "$mode"
            IFS=';' read -r -a rectangles <<<"${around_area[$mode]}"
            for rectangle in "${rectangles[@]}"; do
                # shellcheck disable=SC2086  # four numbers
                same_pixels "around the photograph ($mode $dither), $rectangle" "$work/empty-$mode.png" "$work/PHOTO-$mode.png" $rectangle
            done
        done
    done
    [[ "$(sed -n '15p' "$work/PHOTO.GR5")" == $' 15 \r' ]] || fail "attribute 15 is not the frame's colour value 15"
}

# PNG files that cannot be read are refused, in every mode, with a message that names the
# file, status 1, and nothing written.
section_damaged_pngs_are_refused() {
    area damaged
    local kind mode
    for kind in truncated without_end crc_damaged data_damaged huge too_many_pixels zero_size not_png empty; do
        "$png_tool" make "$kind" "$work/$kind.png"
        for mode in E C M; do
            may_change='' slpic_run "$kind $mode" import "$kind.png" BAD "--mode=$mode"
            expect_status 1 "a $kind PNG ($mode)"
            expect_err_like "slpic: $kind.png: *; nothing written" "a $kind PNG ($mode)"
        done
    done
    mkfifo "$work/pipe.png"
    mkdir "$work/folder.png"
    for kind in pipe folder missing; do
        may_change='' slpic_run "$kind" import "$kind.png" BAD --mode=E
        expect_status 1 "a $kind as a PNG"
        expect_err_like "slpic: $kind.png: *; nothing written" "a $kind as a PNG"
    done
    [[ -z "$(find "$work" -iname 'BAD*' -print -quit)" ]] || fail "a refused import wrote files"
}

# 16-bit and interlaced PNG files are read as the 8-bit picture they hold.
section_sixteen_bit_and_interlaced_pngs_are_read() {
    area forms
    local kind extension
    for kind in photo photo_16_bit photo_interlaced; do
        "$png_tool" make "$kind" "$work/$kind.png"
        slpic_run "$kind" import "$kind.png" "${kind:0:8}" --mode=E --dither
        expect_status 0 "import of $kind"
    done
    for extension in GR1 GR2 GR3 GR4 GR5; do
        cmp -s "$work/photo.$extension" "$work/photo_16.$extension" || fail "the 16-bit PNG gives another $extension"
        cmp -s "$work/photo.$extension" "$work/photo_in.$extension" || fail "the interlaced PNG gives another $extension"
    done
}

# No picture set and no PNG file is replaced without --force; with it they are, and links
# are replaced, never written through.
section_nothing_replaced_without_force() {
    area force
    "$png_tool" make photo "$work/photo.png"
    cp "$cases/ega_retrieve_a_saved_picture/input/"* "$work/"
    cp "$cases/mono_character_picture_written_by_hand/input/HAND.GR6" "$work/CAVE.GR6"
    may_change='' slpic_run "import over a set" import photo.png CAVE --mode=E
    expect_status 1 "an import over an existing set"
    expect_err "slpic: CAVE.GR1 is there already: give --force to replace the picture set CAVE" "an import over a set"
    may_change='' slpic_run "import over a set named in other letters" import photo.png cave --mode=E
    expect_status 1 "an import over a set named in other letters"
    may_change='CAVE.GR0' slpic_run "import of another mode" import photo.png CAVE --mode=C
    expect_status 0 "an import beside the sets of other modes"
    may_change='CAVE.GR[1-5]' slpic_run "import with --force" import photo.png CAVE --mode=E --force
    expect_status 0 "an import with --force"

    slpic_run "first export" export CAVE --mode=E
    expect_status 0 "an export"
    expect_file CAVE.png "an export"
    may_change='' slpic_run "export over a PNG" export CAVE --mode=E
    expect_status 1 "an export over a PNG"
    expect_err "slpic: CAVE.png is there already: give --force to replace it, or -o to name another file" "an export over a PNG"
    echo "precious" >"$area/precious.txt"
    ln -s "$area/precious.txt" "$work/link.png"
    may_change='' slpic_run "export onto a link" export CAVE --mode=M -o link.png
    expect_status 1 "an export onto a link"
    slpic_run "export onto a link with --force" export CAVE --mode=M -o link.png --force
    expect_status 0 "an export onto a link with --force"
    [[ "$(cat "$area/precious.txt")" == precious && ! -L "$work/link.png" ]] || fail "the export wrote through a link"
    [[ -z "$(find "$work" -name '*.partial' -print -quit)" ]] || fail "temporary files left behind"
}

# A full disk and a missing folder: status 2, the file named, nothing left behind, the
# earlier set as it was.
section_machine_failures() {
    area failures
    "$png_tool" make photo "$work/photo.png"
    cp "$cases/ega_retrieve_a_saved_picture/input/"* "$work/"
    limit_kb=10 may_change='' slpic_run "import onto a full disk" import photo.png CAVE --mode=E --force
    expect_status 2 "an import onto a full disk"
    expect_err_like "slpic: CAVE.GR?: error 61: disk full; nothing written" "an import onto a full disk"
    limit_kb=10 may_change='' slpic_run "export onto a full disk" export CAVE --mode=E --scale=4
    expect_status 2 "an export onto a full disk"
    expect_err "slpic: CAVE.png: error 61: disk full" "an export onto a full disk"
    may_change='' slpic_run "export into a missing folder" export CAVE -o nowhere/cave.png
    expect_status 2 "an export into a missing folder"
    expect_err "slpic: nowhere/cave.png: error 76: path not found" "an export into a missing folder"
    [[ -z "$(find "$work" -name '*.partial' -print -quit)" ]] || fail "temporary files left behind"
}

# Sets that are not there, not whole, of several modes, or damaged: status 1 and what is wrong.
section_sets_that_cannot_be_read() {
    area sets
    cp "$cases/ega_retrieve_a_saved_picture/input/"* "$work/"
    copy_set ega_retrieve_of_an_image_shorter_than_it_claims SHORT
    copy_set ega_retrieve_of_a_file_that_is_no_memory_image NOIMAGE
    copy_set ega_retrieve_with_too_few_palette_lines FEW
    copy_set ega_retrieve_with_a_palette_value_out_of_range WRONG
    copy_set cga_retrieve_of_an_image_longer_than_video_memory LONG
    cp "$work/CAVE.GR1" "$work/HALF.GR1"
    cp "$cases/mono_character_picture_written_by_hand/input/HAND.GR6" "$work/CAVE.GR6"
    head -n 5 "$work/CAVE.GR6" >"$work/ROWS.GR6"
    local expectations=(
        "NONE|1|slpic: no picture set NONE: no file NONE.GR0 to NONE.GR6"
        "HALF|1|slpic: no EGA picture (mode E) HALF: HALF.GR2, HALF.GR3, HALF.GR4 and HALF.GR5 are not there"
        "CAVE|1|slpic: CAVE has pictures of several modes: choose one with --mode=E or --mode=M"
        "CAVE --mode=C|1|slpic: no CGA picture (mode C) CAVE: CAVE.GR0 is not there"
        "SHORT|1|slpic: SHORT.GR2: error 62: input past end of file: it ends early"
        "NOIMAGE|1|slpic: NOIMAGE.GR1: error 54: bad file mode: it is no memory image"
        "FEW|1|slpic: FEW.GR5: error 62: input past end of file: it ends early"
        "WRONG|1|slpic: WRONG.GR5: error 5: illegal function call: a colour value is not a whole number from 0 to 63"
        "LONG|1|slpic: LONG.GR0: error 5: illegal function call: it announces more bytes than video memory holds"
        "ROWS|1|slpic: ROWS.GR6: error 62: input past end of file: it holds fewer than 13 rows"
        "BAD*NAME|1|slpic: BAD*NAME: error 64: bad file name"
    )
    local expectation arguments expected_status expected_err
    for expectation in "${expectations[@]}"; do
        IFS='|' read -r arguments expected_status expected_err <<<"$expectation"
        # shellcheck disable=SC2086  # the arguments are words
        may_change='' slpic_run "export $arguments" export $arguments -o out.png
        expect_status "$expected_status" "export $arguments"
        expect_err "$expected_err" "export $arguments"
    done
    expect_no_file out.png "no export of a set that cannot be read"
}

# The command line: mistakes end with status 2 and the usage; --help and --version answer.
section_command_line() {
    area command_line
    local expectations=(
        "|slpic: say what to do: export, import or show"
        "draw CAVE|slpic: unknown command draw: export, import or show"
        "export|slpic: export takes the picture set's name alone"
        "import photo.png CAVE|slpic: import needs the mode of the picture set: --mode=E, --mode=C or --mode=M"
        "import photo.png CAVE --mode=X|slpic: --mode takes E (EGA), C (CGA) or M (characters)"
        "import photo.png CAVE --mode=E --crop|slpic: --crop does not go with import"
        "export CAVE --dither|slpic: --dither does not go with export"
        "export CAVE --scale=9|slpic: --scale takes a whole number from 1 to 8"
        "export CAVE -o|slpic: -o takes the name of a PNG file"
        "import photo.png FORESTGLADE --mode=E|slpic: a picture set's name has one to eight characters and no extension (the editor adds .GR0 to .GR6): FORESTGLADE"
    )
    local expectation arguments expected_err
    for expectation in "${expectations[@]}"; do
        IFS='|' read -r arguments expected_err <<<"$expectation"
        # shellcheck disable=SC2086  # the arguments are words
        may_change='' slpic_run "slpic $arguments" $arguments
        expect_status 2 "slpic $arguments"
        [[ "$err" == "$expected_err"$'\n'"usage: slpic export"* ]] || fail "slpic $arguments: stderr [${err:0:300}]"
    done
    may_change='' slpic_run "an unknown option" export CAVE --colour
    expect_status 2 "an unknown option"
    expect_err_like "slpic: unknown option --colour"$'\n'"usage: slpic export*" "an unknown option"
    may_change='' slpic_run "--help" --help
    expect_status 0 "--help"
    [[ "$out" == "usage: slpic export"*"--dither"*"--drive=LETTER=DIR"* ]] || fail "--help: [${out:0:300}]"
    may_change='' slpic_run "--version" --version
    [[ "$out" == "slpic (STORYLOOM) "* ]] || fail "--version: [$out]"
}

# show: the set on the PC's screen as export pictures it, until a key; a used-up key script
# ends it with status 3, as in every program.
section_show() {
    area show
    cp "$cases/ega_retrieve_a_saved_picture/input/"* "$work/"
    cp "$cases/mono_character_picture_written_by_hand/input/HAND.GR6" "$work/"
    local mode adapter
    for mode in E M; do
        local name=CAVE
        [[ "$mode" == M ]] && name=HAND
        slpic_run "export $name" export "$name" -o "$name.png"
        for adapter in ega mono; do
            [[ "$mode" == E && "$adapter" == mono ]] && continue
            may_change='' slpic_run "show $name" show "$name" --interface=headless "--adapter=$adapter" \
                "--dump-picture=$area.shown.png"
            expect_status 3 "show $name on $adapter without a key"
            same_pixels "show $name on $adapter" "$work/$name.png" "$area.shown.png"
        done
        may_change='' slpic_run "show $name, a key" show "$name" --interface=headless --keys=x
        expect_status 0 "show $name ended by a key"
    done
    may_change='' slpic_run "show on a monochrome adapter" show CAVE --interface=headless --adapter=mono
    expect_status 2 "an EGA picture on a monochrome adapter"
    expect_err "slpic: the PC's mono adapter cannot show this picture (--adapter=ega shows every kind)" "an EGA picture on a monochrome adapter"
}

# =====================================================================================
# Listing the sections, or running one.
# =====================================================================================
# shellcheck source=sections.sh
source "$here/sections.sh"
choose_section "$@"
absolute() { echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"; }
slpic="$(absolute "${2:?usage: $0 SECTION SLPIC SLDRAW PNG_TOOL}")"
sldraw="$(absolute "${3:?usage: $0 SECTION SLPIC SLDRAW PNG_TOOL}")"
png_tool="$(absolute "${4:?usage: $0 SECTION SLPIC SLDRAW PNG_TOOL}")"
# shellcheck disable=SC2034  # read by the harness's permission checks
programs_under_test=("$slpic")

make_scratch_folder slpic

run_section "slpic"
