#!/usr/bin/env bash
# Hostile conditions for sldraw's picture files, made at run time: saves into read-only
# folders, over read-only earlier pictures, onto a full disk and through symbolic links;
# retrieves of pipes, devices, folders and files of megabytes. Every save that fails must
# show the picture message, leave every earlier file as it was and no temporary file
# behind, and write nothing outside the work folder; no retrieve may hang or crash.
#
#   tests/e2e/sldraw_hostile_test.sh                          lists the sections
#   tests/e2e/sldraw_hostile_test.sh SECTION PATH/TO/sldraw   runs one section
#
# Each section is a function section_NAME and its own test, e2e.sldraw_hostile.NAME; one
# that cannot run ends with exit status 77 (skipped). Permission checks run sldraw as an
# unprivileged user when the test runs as root; a full disk is a file size limit.
set -uo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=../skip.sh
source "$here/../skip.sh"
# shellcheck source=hostile_harness.sh
source "$here/hostile_harness.sh"

# The key scripts: a filled box drawn in each mode, then saved as CAVE.
ega_box='bf4{ENTER}3333{ENTER}'
cga_box='bf{ENTER}3333{ENTER}'
mono_box='bl33{ENTER}'
picture_message="INCORRECT FILENAME, OR SOMETHING"

# sldraw_keys NAME KEYS ARGUMENT...: sldraw headless with a key script; sets screen.
sldraw_keys() {
    local name="$1" keys="$2"
    shift 2
    : >"$area.screen"
    chmod 666 "$area.screen"
    run "$name" "$sldraw" --interface=headless "--keys=$keys" "--dump-screen=$area.screen" "$@"
    screen="$(cat "$area.screen")"
}

# A save that failed: the message, no error screen, the script used up at the message.
expect_failed_save() {
    expect_status 3 "$1"
    expect_screen "$picture_message" "$1"
    grep -qF "HAS OCCURRED" <<<"$screen" && fail "$1: the error screen instead of the picture message"
    expect_no_temporary_files "$1"
}
expect_no_temporary_files() {
    [[ -z "$(find "$work" -name '*.partial' -print -quit)" ]] || fail "$1: temporary files left behind"
}

# =====================================================================================
# The sections.
# =====================================================================================

# A save into a folder that may not be written, in every mode.
section_save_read_only_folder() {
    permission_checks || skip "running as root and unable to run sldraw as another user"
    area save_read_only_folder
    chmod 555 "$work"
    sldraw_keys ega "${ega_box}sCAVE{ENTER}"
    expect_failed_save "an EGA picture into a read-only folder"
    sldraw_keys cga "${cga_box}sCAVE{ENTER}" --adapter=cga
    expect_failed_save "a CGA picture into a read-only folder"
    sldraw_keys mono "${mono_box}sCAVE{ENTER}" --adapter=mono
    expect_failed_save "a character picture into a read-only folder"
    expect_no_file CAVE.GR1 "nothing saved"
}

# An earlier picture whose files may not be written stays whole: no file of the new one
# replaces any of them.
section_save_over_read_only_earlier_picture() {
    permission_checks || skip "running as root and unable to run sldraw as another user"
    area save_over_read_only_earlier_picture
    chmod 777 "$work"
    may_change='CAVE.GR?' sldraw_keys earlier "sCAVE{ENTER}"
    expect_file CAVE.GR1 "the earlier picture"
    chmod 444 "$work"/CAVE.GR1
    sldraw_keys over_it "${ega_box}sCAVE{ENTER}y"
    expect_failed_save "a save over a read-only earlier picture"
}

# A full disk: the earlier picture stays whole and nothing of the new one is left.
section_save_full_disk() {
    area save_full_disk
    may_change='CAVE.GR?' sldraw_keys earlier "sCAVE{ENTER}"
    expect_file CAVE.GR5 "the earlier picture"
    limit_kb=10 sldraw_keys full "${ega_box}sCAVE{ENTER}y"
    expect_failed_save "an EGA picture on a full disk"
    limit_kb=10 sldraw_keys full_cga "${cga_box}sCAVE{ENTER}" --adapter=cga
    expect_failed_save "a CGA picture on a full disk"
    expect_no_file CAVE.GR0 "a CGA picture on a full disk"
}

# Symbolic links where a picture's file or its temporary file belongs are never written
# through, nor replaced.
section_save_through_symbolic_links() {
    area save_through_symbolic_links
    echo "outside" >"$area/OUTSIDE"
    ln -s "$area/OUTSIDE" "$work/CAVE.GR1"
    sldraw_keys link_in_place "${ega_box}sCAVE{ENTER}y"
    expect_failed_save "a link in the place of a picture's file"
    [[ -L "$work/CAVE.GR1" ]] || fail "the link was replaced"
    expect_no_file CAVE.GR5 "nothing of the picture is put in place"
    ln -s "$area/OUTSIDE" "$work/PIC.GR6.partial"
    sldraw_keys link_as_temporary_file "${mono_box}sPIC{ENTER}" --adapter=mono
    expect_status 3 "a link in the place of the temporary file"
    expect_screen "$picture_message" "a link in the place of the temporary file"
    expect_no_file PIC.GR6 "a link in the place of the temporary file"
}

# Retrieves of what is no picture file: pipes, a device, a folder, files of megabytes.
section_retrieve_what_is_no_picture() {
    area retrieve_what_is_no_picture
    mkfifo "$work/PIPE.GR0" "$work/PIPE.GR5" "$work/PIPE.GR6"
    ln -s /dev/zero "$work/ZERO.GR0"
    mkdir "$work/DIR.GR6"
    { printf '\xfd\x00\xb8\x00\x00\xa8\x2f'; head -c "$megabytes" /dev/urandom; } >"$work/BIG.GR0"
    repeat A "$megabytes" >"$work/BIG.GR6"
    local name
    for name in PIPE ZERO BIG; do
        sldraw_keys "cga_$name" "r$name{ENTER}" --adapter=cga
        expect_status 3 "a CGA retrieve of $name"
    done
    expect_screen "CURRENT LOCATION:" "a CGA image of megabytes is taken as far as its header says"
    for name in PIPE DIR BIG; do
        sldraw_keys "mono_$name" "r$name{ENTER}" --adapter=mono
        expect_status 3 "a character picture retrieve of $name"
        expect_screen "$picture_message" "a character picture retrieve of $name"
    done
    sldraw_keys ega_pipe "rPIPE{ENTER}"
    expect_status 3 "an EGA retrieve of a pipe"
    expect_screen "$picture_message" "an EGA retrieve of a pipe"
    sldraw_keys cga_device "rZERO{ENTER}" --adapter=cga
    expect_screen "$picture_message" "a device is no picture"
}

# =====================================================================================
# Listing the sections, or running one.
# =====================================================================================
# shellcheck source=sections.sh
source "$(dirname "${BASH_SOURCE[0]}")/sections.sh"
choose_section "$@"
absolute() { echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"; }
sldraw="$(absolute "${2:?usage: $0 SECTION PATH/TO/sldraw}")"
# shellcheck disable=SC2034  # read by the harness's permission checks
programs_under_test=("$sldraw")

make_scratch_folder sldraw-hostile

run_section "sldraw hostile"
