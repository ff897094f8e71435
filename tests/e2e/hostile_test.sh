#!/usr/bin/env bash
# Hostile input for sloom and sltabs, made at run time: lines of megabytes, binary files,
# sources cut short in every section, unreadable include files, read-only and full target
# folders, names that try to leave their drive's folder, and ten thousand include switches.
# Every run must end in a clear outcome (a message, an error screen, an exit status), never
# in a crash or a hang; it must write nothing outside its work folder, and the source and
# every earlier file must be byte for byte as they were (the compiled set excepted).
#
#   tests/e2e/hostile_test.sh                                    lists the sections
#   tests/e2e/hostile_test.sh SECTION PATH/TO/sloom PATH/TO/sltabs   runs one section
#
# Each section is a function section_NAME and its own test, e2e.hostile.NAME. A section
# that cannot run ends with exit status 77 (skipped).
#
# Permission checks run the programs as an unprivileged user (setpriv) when the test runs
# as root, since root reads and writes everything; they are skipped when that is
# impossible. A full disk is a file size limit (ulimit -f) with SIGXFSZ ignored, so that
# writes fail with EFBIG.
set -uo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=../skip.sh
source "$here/../skip.sh"
# shellcheck source=hostile_harness.sh
source "$here/hostile_harness.sh"

# =====================================================================================
# The sections.
# =====================================================================================

# Lines of several megabytes: read, counted, cut or refused, never a crash.
section_long_lines() {
    area long_lines
    long="$work/LONG.TXT"
    repeat A "$megabytes" >"$long"
    { dos '>REMAR'; cat "$long"; dos '' '<' '>DONE!'; } >"$work/REMARK.ADV"
    sloom_batch big_remark --to=A remark
    expect_status 0 "a remark line of megabytes"
    sloom_batch big_remark_shown --to=A --display remark
    expect_status 0 "a remark line of megabytes, shown"
    [[ "$(sed -n 2p <<<"$out" | wc -c)" == "$((megabytes + 1))" ]] || fail "the long line is not echoed whole"

    { dos '>WORDS'; cat "$long"; dos '' '<' '>DONE!'; } >"$work/WORD.ADV"
    sloom_batch big_word --to=A word
    expect_status 0 "a word line of megabytes is a warning"
    expect_err_like "WORD.ADV:2: warning: WORD AAAA*A EXCEEDS 20 CHARACTERS.  TRUNCATING." "long word warning"
    expect_size WORD.SL5 80 "the long word is cut to its field"
    sloom_keys big_word_screen "cYNA" word
    expect_screen "AAAA EXCEEDS 20 CHARACTERS.  TRUNCATING. PRESS ENTER." "long word warning on screen"

    { printf '>REMAR'; cat "$long"; dos '' 'x' '<' '>DONE!'; } >"$work/HEADING.ADV"
    sloom_batch big_heading --to=A heading
    expect_status 0 "a heading line of megabytes is cut to six characters"
    { printf 'XX'; cat "$long"; dos '' '>DONE!'; } >"$work/NOHEAD.ADV"
    sloom_batch big_bad_heading --to=A nohead
    expect_status 1 "a line of megabytes where a heading belongs"
    expect_err "NOHEAD.ADV:1: error: INCORRECT SEGMENT HEADING. CHECK YOUR DATA FILE FOR ACCURACY. SEGMENT HEADING READS: XXAAAA." \
        "long bad heading"

    { dos '>INCLU'; cat "$long"; dos '' '>DONE!'; } >"$work/INCNAME.ADV"
    sloom_batch big_include_name --to=A incname
    expect_status 1 "an include name of megabytes"
    expect_err_like "INCNAME.ADV:2: error: Include file: AAAA*A is not present on this disk." "long include name"
    sloom_keys big_include_name_screen "cYNA" incname
    expect_screen "AAAA is not present on this disk." "long include name on screen"
    expect_screen "Press ENTER to exit compilation." "long include name on screen"

    { dos '>LOCAT' '1' 'HALL'; cat "$long"; dos '' '<' '>DONE!'; } >"$work/DESCR.ADV"
    sloom_batch big_description --to=A descr
    expect_status 0 "a description line of megabytes is cut to its field"
    expect_size DESCR.SL2 1465 "one location record"
    sloom_keys big_description_shown "cYYA" descr
    expect_screen "Compilation finished.  Press ENTER." "a description of megabytes shown while compiling"

    { dos '>MESSG' '1'; cat "$long"; dos '' '<' '>DONE!'; } >"$work/MESSAGE.ADV"
    sloom_batch big_message --to=A message
    expect_status 1 "a message line of megabytes"
    expect_err "MESSAGE.ADV:4: error: THIS MESSAGE EXCEEDS 400 CHARACTER LENGTH." "long message"

    { dos '>OBJEC' '1' '1'; cat "$long"; dos '' '>DONE!'; } >"$work/OBJECT.ADV"
    sloom_batch big_object --to=A object
    expect_status 1 "an object description of megabytes"
    expect_err_like "OBJECT.ADV:4: error: OBJECT AAAA*A DESCRIPTION IS TOO LONG." "long object description"

    { dos '>MSGFL'; cat "$long"; dos '' '>DONE!'; } >"$work/MSGFL.ADV"
    sloom_batch big_message_file_name --to=A msgfl
    expect_status 2 "a message file name of megabytes"
    expect_err "MSGFL.ADV:2: error 64: bad file name" "long message file name"

    { dos '>WORDS' 'GET' '<' '>COMND' 'GET GET' 'DO' 'LINK'; cat "$long"; dos ''; cat "$long"; dos '' '>DONE!'; } \
        >"$work/COMMAND.ADV"
    sloom_batch big_command_lines --to=A command
    expect_status 0 "a LINK name and a body line of megabytes"
    rm -f "$long"
}

# sltabs: a line of megabytes of tabs, without a line end.
section_long_line_of_tabs() {
    area long_line_of_tabs
    { repeat $'\t' "$megabytes"; printf 'x'; } >"$work/CAVE.ADV"
    may_change=CAVE.ADV sltabs_keys big_tabs "CAVE.ADV{ENTER}8{ENTER}"
    expect_status 0 "sltabs on a line of megabytes"
    expect_size CAVE.ADV "$((megabytes * 8 + 3))" "every tab made eight blanks, a line end added"
    expect_screen "CONVERSION COMPLETED." "sltabs on a line of megabytes"
    expect_no_file 'TEMPFILE.!@#' "sltabs on a line of megabytes"
}

# NUL bytes in source lines: an error in the source where a line is read, none in filler lines.
section_nul_bytes() {
    area nul_bytes
    local nul_text="THIS LINE HOLDS A NUL CHARACTER (CODE 0), WHICH CANNOT BE STORED."
    dos '>REMAR' $'before\x01after' '<' '>DONE!' >"$work/CTRL.ADV"
    printf '>REMAR\r\nbefore\0after\r\n<\r\n>DONE!\r\n' >"$work/NULREM.ADV"
    sloom_batch nul_in_remark --to=A nulrem
    expect_status 1 "a NUL in a remark line"
    expect_err "NULREM.ADV:2: error: $nul_text" "a NUL in a remark line"
    expect_no_file NULREM.SL6 "a NUL in a remark line"
    printf '\0\r\n \0 comment\r\n>REMAR\r\nx\r\n<\r\n\0\r\n>DONE!\r\n' >"$work/NULFILL.ADV"
    sloom_batch nul_in_filler --to=A nulfill
    expect_status 0 "NULs in filler lines"
    expect_equal_text "$out" $'Total >COMND lines (must be <16000): 7\nTotal source lines: 7' "NULs in filler lines"
    printf '>WORDS\r\nGE\0T\r\n<\r\n>DONE!\r\n' >"$work/NULWORD.ADV"
    sloom_batch nul_in_word --to=A nulword
    expect_err "NULWORD.ADV:2: error: $nul_text" "a NUL in a word"
    printf '>WORDS\0 cut off with the rest\r\nGET\r\n<\r\n>R\0\r\n' >"$work/NULHEAD.ADV"
    sloom_batch nul_in_heading --to=A nulhead
    expect_err "NULHEAD.ADV:4: error: $nul_text" "a NUL within a heading's six characters"
    sloom_batch control_character_is_no_error --to=A ctrl
    expect_status 0 "a control character other than NUL"
}

# Whole binary files as sources: an error or a compilation, never a crash.
section_binary_sources() {
    area binary_sources
    # A megabyte of NULs, of 0xFF, of noise, and the program itself.
    head -c 1000000 /dev/zero >"$work/ZEROS.ADV"
    repeat '\377' 1000000 >"$work/ONES.ADV"
    { head -c 1000000 /dev/urandom; printf 'x'; } >"$work/NOISE.ADV"  # no final Ctrl-Z to drop
    cp "$sloom" "$work/PROGRAM.ADV"
    for name in zeros ones noise program; do
        sloom_batch "binary_$name" --to=A "$name"
        ((status <= 2)) || fail "binary file $name: exit status $status"
        ((status == 0)) || expect_err_like "${name^^}.ADV:*: error*" "binary file $name"
        sloom_keys "binary_${name}_screen" "cYNA" "$name"
        ((status == 3)) || fail "binary file $name on screen: exit status $status"
    done
}

# sltabs passes every byte but tabs and line ends through unchanged.
section_sltabs_binary_files() {
    area sltabs_binary_files
    head -c 1000000 /dev/zero >"$work/ZEROS.ADV"
    { head -c 1000000 /dev/urandom; printf 'x'; } >"$work/NOISE.ADV"  # no final Ctrl-Z to drop
    for name in ZEROS NOISE; do
        cp "$work/$name.ADV" "$work/$name.BIN"
        may_change="$name.ADV" sltabs_keys "sltabs_binary_$name" "$name.ADV{ENTER}4{ENTER}"
        expect_status 0 "sltabs on binary file $name"
        expect_screen "CONVERSION COMPLETED." "sltabs on binary file $name"
        [[ "$(tr -d '\t\r\n ' <"$work/$name.BIN" | cksum)" == "$(tr -d '\r\n ' <"$work/$name.ADV" | cksum)" ]] ||
            fail "sltabs changed the bytes of binary file $name"
    done
    expect_size ZEROS.ADV 1000002 "a megabyte of NULs is one line"
    expect_no_file 'TEMPFILE.!@#' "sltabs on binary files"
}

# Line ends: CR only, LF only, none after the last line, none at all.
section_line_ends() {
    area line_ends
    # The include's >ENDIN searches the main file, across its line ends, for the name line.
    printf '%s\r' '>REMAR' 'in the include' '<' '>ENDIN' >"$work/ROOMS.INC"
    adventure=('>WORDS' 'GET' 'TAKE' '<' '>WORDS' 'LAMP' '<' '>INCLU' 'ROOMS.INC'
               '>COMND' 'GET LAMP' 'DO' 'LINK' 'CAVE2' 'PRINT' '1' '<'
               '>LOCAT' '1' 'HALL' 'A big hall.' '<' '>MESSG' '1' 'You have it.' '<' '>OBJEC' '1' '1' 'LAMP'
               '>SERNM' 'CAVE-1' '>VIDEO' 'E' '>DONE!')
    for kind in crlf cr lf last; do mkdir -p "$work/$kind"; done
    printf '%s\r\n' "${adventure[@]}" >"$work/crlf/CAVE.ADV"
    printf '%s\r' "${adventure[@]}" >"$work/cr/CAVE.ADV"
    printf '%s\n' "${adventure[@]}" >"$work/lf/CAVE.ADV"
    printf '%s\r\n' "${adventure[@]}" | head -c -2 >"$work/last/CAVE.ADV"
    for kind in crlf cr lf last; do
        sloom_batch "line_ends_$kind" --to=A "$kind\\cave"
        expect_status 0 "line ends: $kind"
    done
    for kind in cr lf last; do expect_same_set "$work/crlf" "$work/$kind" "line ends: $kind"; done
    printf '>REMAR x < >DONE!' >"$work/ONELINE.ADV"
    sloom_batch no_line_end_at_all --to=A oneline
    expect_err "ONELINE.ADV:1: error: the source ends inside this >REMAR section: its closing < line is missing" \
        "a source without line ends"
}

# Sources that end inside every kind of section, at every item: error 62 on the screen,
# an error in the source at the section's heading in a batch build.
section_sources_cut_short() {
    area sources_cut_short
    words='>WORDS|GET|<|>WORDS|LAMP|<|'
    cut_sources=(
        ">WORDS|" ">WORDS|GET|" ">WORDS|GET"
        "$words>COMND|" "$words>COMND|GET LAMP|" "$words>COMND|GET LAMP|DO|" "$words>COMND|GET LAMP|DO|PRINT|"
        "$words>COMND|GET LAMP|DO|LINK|" "$words>COMND|GET LAMP|DO|LINK"
        ">LOCAT|" ">LOCAT||  |" ">LOCAT|1|" ">LOCAT|1,|" ">LOCAT|1|5|" ">LOCAT|1|HALL|" ">LOCAT|1|5|HALL|"
        ">LOCAT|1|HALL|A big hall.|"
        ">MESSG|" ">MESSG|4|" ">MESSG|4|Hello.|"
        ">OBJEC|" ">OBJEC|2|" ">OBJEC|2,|" ">OBJEC|2|1|" ">OBJEC|2,1,"
        ">REMAR|" ">REMAR|a remark|"
        ">SERNM|" ">VIDEO|" ">VIDEO||   |" ">MSGFL|" ">INCLU|"
    )
    number=0
    for source in "${cut_sources[@]}"; do
        number=$((number + 1))
        printf '%s' "$source" | sed 's/|/\r\n/g' >"$work/CUT$number.ADV"
        sloom_batch "cut_short_$number" --to=A "cut$number"
        expect_status 1 "source ending inside a section: $source"
        heading_line="$(printf '%s' "$source" | tr '|' '\n' | grep -n '^>' | tail -1 | cut -d: -f1)"
        expect_err_like "CUT$number.ADV:$heading_line: error: the source ends *" "source ending inside a section: $source"
        expect_no_file "CUT$number.SL6" "source ending inside a section: $source"
    done
    # ...also inside an include file, which is then named.
    dos '>REMAR' 'x' '<' '>INCLU' 'PART.INC' '>DONE!' >"$work/WHOLE.ADV"
    dos '>LOCAT' '3' 'CELLAR' >"$work/PART.INC"
    sloom_batch cut_short_in_include --to=A whole
    expect_err "PART.INC:1: error: the source ends inside this >LOCAT section: a location needs its number, its name, its description and a closing < line" \
        "include file ending inside a section"
    sloom_keys cut_short_in_include_screen "cYNA" whole
    expect_screen "Error 62  in 500 . Press ENTER." "include file ending inside a section, on screen"
}

# An include name that names a folder is not present.
section_include_names_a_folder() {
    area include_names_a_folder
    mkdir "$work/ROOMS"
    dos '>ENDIN' >"$work/ROOMS/ROOMS.INC"
    dos '>INCLU' 'ROOMS' '>DONE!' >"$work/FOLDER.ADV"
    sloom_batch include_folder --to=A folder
    expect_status 1 "an include that names a folder"
    expect_err "FOLDER.ADV:2: error: Include file: ROOMS is not present on this disk." "an include that names a folder"
}

# An include file that cannot be read is not present.
section_include_unreadable() {
    permission_checks || skip "running as root and unable to run the programs as another user"
    area include_unreadable
    dos '>REMAR' 'secret' '<' '>ENDIN' >"$work/SECRET.INC"
    dos '>INCLU' 'SECRET.INC' '>DONE!' >"$work/SECRET.ADV"
    chmod 777 "$work"
    chmod 644 "$work"/*.ADV
    chmod 000 "$work/SECRET.INC"
    sloom_batch include_unreadable --to=A secret
    expect_status 1 "an include without read permission"
    expect_err "SECRET.ADV:2: error: Include file: SECRET.INC is not present on this disk." \
        "an include without read permission"
    sloom_keys include_unreadable_screen "cYNA" secret
    expect_screen "Include file: SECRET.INC is not present on this disk." "an unreadable include on screen"
}

# A target folder that cannot be written: error 70, nothing written.
section_read_only_target() {
    permission_checks || skip "running as root and unable to run the programs as another user"
    area read_only_target
    mkdir "$work/OUT"
    dos '>REMAR' 'x' '<' '>DONE!' >"$work/CAVE.ADV"
    chmod 777 "$work"
    chmod 644 "$work/CAVE.ADV"
    chmod 555 "$work/OUT"
    sloom_batch read_only_folder --to=B --drive=B=OUT cave
    expect_status 2 "a read-only target folder"
    expect_err "B:CAVE.SL1: error 70: permission denied" "a read-only target folder"
    sloom_keys read_only_folder_screen "cYNB" --drive=B=OUT cave
    expect_screen "Error 70  in 310 . Press ENTER." "a read-only target folder on screen"
}

# An earlier set in a read-only folder stays whole: nothing may change but the set,
# so compare it by hand.
section_read_only_earlier_set() {
    permission_checks || skip "running as root and unable to run the programs as another user"
    area read_only_earlier_set
    mkdir "$work/OLD"
    dos '>REMAR' 'x' '<' '>DONE!' >"$work/CAVE.ADV"
    for extension in SL1 SL2 SL3 SL4 SL5 SL6; do echo "earlier $extension" >"$work/OLD/CAVE.$extension"; done
    chmod 777 "$work"
    chmod 644 "$work/CAVE.ADV"
    chmod 444 "$work"/OLD/*
    chmod 555 "$work/OLD"
    cp -a "$work/OLD" "$area.old"
    sloom_batch read_only_earlier_set --to=B --drive=B=OLD cave
    expect_status 2 "an earlier set in a read-only folder"
    diff -r "$area.old" "$work/OLD" >/dev/null || fail "an earlier set in a read-only folder was changed"
}

# A converted source that cannot replace its read-only folder's file stays in the
# temporary file; the source is untouched.
section_sltabs_read_only_folders() {
    permission_checks || skip "running as root and unable to run the programs as another user"
    area sltabs_read_only_folders
    dos '>REMAR' 'x' '<' '>DONE!' >"$work/CAVE.ADV"
    chmod 777 "$work"
    chmod 644 "$work/CAVE.ADV"
    mkdir "$work/SUB"
    printf 'a\tb\r\n' >"$work/SUB/TABS.ADV"
    chmod 555 "$work/SUB"
    may_change='TEMPFILE.!@#' sltabs_keys sltabs_read_only_folder 'SUB\TABS.ADV{ENTER}2{ENTER}'
    expect_status 1 "sltabs on a source in a read-only folder"
    expect_screen "THE ACTUAL ERROR # WAS  70  IN LINE  0 ." "sltabs on a source in a read-only folder"
    expect_screen "YOUR CONVERTED TEXT IS KEPT IN TEMPFILE.!@# IN THE CURRENT DIRECTORY." "sltabs, text kept"
    rm -f "$work/TEMPFILE.!@#"
    chmod 555 "$work"
    may_change='' sltabs_keys sltabs_read_only_current_folder 'CAVE.ADV{ENTER}2{ENTER}'
    expect_status 1 "sltabs in a read-only current folder"
    expect_screen "THE ACTUAL ERROR # WAS  70  IN LINE  0 ." "sltabs in a read-only current folder"
}

# A full disk at every file of the set: error 61, and no header file.
section_full_disk() {
    area full_disk
    {
        dos '>WORDS' 'GET' '<'
        for ((i = 1; i <= 20000; i++)); do printf '>COMND\r\nGET GET\r\nDO\r\nPRINT\r\n%d\r\n' "$i"; done
        dos '>DONE!'
    } >"$work/BIG.ADV"
    {
        # Fewer command lines than one buffer of the command file holds.
        dos '>WORDS' 'GET' '<'
        for ((i = 1; i <= 3000; i++)); do printf '>COMND\r\nGET GET\r\nDO\r\nPRINT\r\n%d\r\n' "$i"; done
        dos '>DONE!'
    } >"$work/SMALL.ADV"
    {
        for ((i = 1; i <= 40; i++)); do dos '>LOCAT' "$i" 'ROOM' 'A room.' '<'; done
        dos '>DONE!'
    } >"$work/ROOMS.ADV"
    dos '>REMAR' 'x' '<' '>DONE!' >"$work/TINY.ADV"
    dos 'not used' >"$work/OTHER.SL9"

    limit_kb=100 sloom_batch full_while_compiling --to=A big
    expect_status 2 "the disk fills while the command file is written"
    expect_err "A:BIG.SL1: error 61: disk full" "the disk fills while the command file is written"
    expect_no_file BIG.SL6 "the disk fills while the command file is written"
    limit_kb=20 sloom_batch full_at_the_end --to=A small
    expect_status 2 "the last command lines do not fit"
    expect_err "A:SMALL.SL1: error 61: disk full" "the last command lines do not fit"
    expect_no_file SMALL.SL6 "a set whose command file is cut short has no header file"
    limit_kb=20 sloom_batch full_in_records --to=A rooms
    expect_err "A:ROOMS.SL2: error 61: disk full" "the location file fills the disk"
    expect_no_file ROOMS.SL6 "the location file fills the disk"
    limit_kb=0 sloom_batch full_for_header --to=A tiny
    expect_err "A:TINY.SL6: error 61: disk full" "no room for the header file"
    expect_no_file TINY.SL6 "no room for the header file: no part of it is left"
    # On screen: the error screen at the step that failed; the next compile dialog starts
    # without reporting the same failure again.
    limit_kb=20 sloom_keys full_at_the_end_screen "cYNA" small
    expect_screen "Error 61  in 350 . Press ENTER." "the last command lines do not fit, on screen"
    limit_kb=100 sloom_keys full_then_compile_again "cYNA{ENTER}{ENTER}C" big
    expect_screen "Do you wish to COMPILE BIG.ADV (Y/N)?" "the dialog after a full disk"
}

# sltabs on a full disk: error 61.
section_sltabs_full_disk() {
    area sltabs_full_disk
    { for ((i = 1; i <= 3000; i++)); do printf 'line\t%d\r\n' "$i"; done; } >"$work/TABS.ADV"
    limit_kb=8 may_change='TEMPFILE.!@#' sltabs_keys sltabs_full 'TABS.ADV{ENTER}8{ENTER}'
    expect_status 1 "sltabs on a full disk"
    expect_screen "THE ACTUAL ERROR # WAS  61  IN LINE  0 ." "sltabs on a full disk"
}

# Source names: spaces, DOS paths, drive letters, absolute paths, names that climb out.
section_source_names() {
    area source_names
    mkdir -p "$work/OUT/SUB" "$work/SUB"
    dos '>REMAR' 'x' '<' '>DONE!' >"$work/CAVE.ADV"
    cp "$work/CAVE.ADV" "$work/SUB/CAVE.ADV"
    cp "$work/CAVE.ADV" "$work/MY CAVE.ADV"
    cp "$work/CAVE.ADV" "$work/OUT/SUB/CAVE.ADV"
    # name | what lands in OUT (empty: refused) | message
    name_cases=(
        'SUB\CAVE|SUB/CAVE.SL6|'
        'sub/cave.adv|SUB/CAVE.SL6|'
        '/CAVE|CAVE.SL6|'
        'CAVE   |CAVE.SL6|'
        'my cave|MY CAVE.SL6|'
        '..\CAVE||..\CAVE.ADV: error 76: path not found'
        'SUB\..\..\CAVE||SUB\..\..\CAVE.ADV: error 76: path not found'
        "$work/CAVE||${work^^}/CAVE.ADV: error 76: path not found"
        'C:\CAVE||B:C:\CAVE.SL1: error 64: bad file name'
        'B:SUB\CAVE.ADV||B:B:SUB\CAVE.SL1: error 64: bad file name'
        'C:..\CAVE||C:..\CAVE.ADV: error 76: path not found'
    )
    number=0
    for entry in "${name_cases[@]}"; do
        IFS='|' read -r given lands message <<<"$entry"
        number=$((number + 1))
        rm -rf "$work"/OUT/*.SL? "$work"/OUT/SUB/*.SL?
        sloom_batch "name_$number" --to=B --drive=B=OUT "$given"
        if [[ -n "$lands" ]]; then
            expect_status 0 "source name [$given]"
            expect_file "OUT/$lands" "source name [$given]"
            [[ "$(find "$work/OUT" -iname '*.SL?' | wc -l)" == 6 ]] || fail "source name [$given]: not six files in OUT"
        else
            expect_status 2 "source name [$given]"
            expect_err "$message" "source name [$given]"
            [[ -z "$(find "$work/OUT" -iname '*.SL?')" ]] || fail "source name [$given]: files were written"
        fi
    done
}

# Shared message files named outside the drive's folder.
section_message_file_names() {
    area message_file_names
    mkdir -p "$work/OUT/SUB" "$work/SUB"
    message_file_cases=('..\SHARED|76' '..\..\SHARED|76' 'SUB\..\..\SHARED|76' 'B:SHARED|64' '\SHARED|0' 'SUB\SHARED|0')
    for entry in "${message_file_cases[@]}"; do
        IFS='|' read -r given error <<<"$entry"
        dos '>MSGFL' "$given" '>MESSG' '1' 'Hello.' '<' '>DONE!' >"$work/SHARE.ADV"
        rm -rf "$work"/OUT/*.SL? "$work"/OUT/SUB/*.SL?
        sloom_batch "message_file_$given" --to=B --drive=B=OUT share
        expect_no_file SHARED.SL3 "message file [$given]"
        if [[ "$error" == 0 ]]; then
            expect_status 0 "message file [$given]"
            path="${given//\\//}"
            expect_file "OUT/${path#/}.SL3" "message file [$given]"
        else
            expect_err "B:$given.SL3: error $error: $([[ $error == 76 ]] && echo 'path not found' || echo 'bad file name')" \
                "message file [$given]"
        fi
    done
}

# Include files named outside the drive's folder, or with trailing blanks.
section_include_names() {
    area include_names
    for given in '..\ROOMS.INC' '..\..\ROOMS.INC' "$area/ROOMS.INC" 'C:..\ROOMS.INC'; do
        dos '>INCLU' "$given" '>DONE!' >"$work/OUTSIDE.ADV"
        sloom_batch "include_$given" --to=A outside
        expect_status 1 "include [$given]"
        expect_err "OUTSIDE.ADV:2: error: Include file: $given is not present on this disk." "include [$given]"
    done
    # Trailing blanks of an include name are ignored in opening it; >ENDIN finds the line again.
    dos '>INCLU' 'PART.INC   ' '>REMAR' 'after the include' '<' '>DONE!' >"$work/BLANKS.ADV"
    dos '>REMAR' 'included' '<' '>ENDIN' >"$work/PART.INC"
    sloom_batch include_trailing_blanks --to=A blanks
    expect_status 0 "an include name with trailing blanks"
    expect_equal_text "$(tail -n 1 <<<"$out")" "Total source lines: 9" "an include name with trailing blanks"
}

# sltabs: names that climb out are refused; DOS paths inside the drive work.
section_sltabs_names() {
    area sltabs_names
    mkdir "$work/SUB"
    printf 'a\tb\r\n' >"$work/SUB/TABS.ADV"
    for given in '..\CAVE.ADV' '..\..\CAVE.ADV' "$area/CAVE.ADV" 'C:..\CAVE.ADV'; do
        sltabs_keys "sltabs_name_$given" "$given{ENTER}2{ENTER}"
        expect_status 1 "sltabs name [$given]"
        expect_screen "THE ACTUAL ERROR # WAS  76  IN LINE  0 ." "sltabs name [$given]"
    done
    may_change='@(TABS.ADV|TEMPFILE.!@#)' sltabs_keys sltabs_dos_path 'c:\sub\tabs.adv  {ENTER}2{ENTER}'
    expect_status 0 "sltabs with a DOS path and trailing blanks"
    [[ "$(cat "$work/SUB/TABS.ADV")" == $'a  b\r' ]] || fail "sltabs with a DOS path: the file was not converted"
    expect_no_file 'TEMPFILE.!@#' "sltabs with a DOS path and trailing blanks"
}

# Ten thousand include switches.
section_ten_thousand_includes() {
    area ten_thousand_includes
    awk 'BEGIN { for (i = 1; i <= 10000; i++) printf ">INCLU\r\nI%05d.INC\r\n", i; printf ">DONE!\r\n" }' \
        >"$work/MAIN.ADV"
    awk -v folder="$work" 'BEGIN {
        for (i = 1; i <= 10000; i++) {
            file = sprintf("%s/I%05d.INC", folder, i)
            printf ">MESSG\r\n%d\r\nMessage %d\r\n<\r\n>ENDIN\r\n", i, i > file
            close(file)
        }
    }'
    sloom_batch includes_10000 --to=A main
    expect_status 0 "ten thousand include switches"
    # Each switch: the >INCLU heading, and >MESSG, its number, its line, "<" and >ENDIN.
    expect_equal_text "$(tail -n 1 <<<"$out")" "Total source lines: 60001" "ten thousand include switches"
    expect_size MAIN.SL3 4000000 "ten thousand messages"
    expect_equal_text "$(tail -c 400 "$work/MAIN.SL3" | head -c 16 | od -An -tu1 | tr -s ' ')" \
        "$(printf 'Message 10000\r<\r' | od -An -tu1 | awk '{ for (i = 1; i <= NF; i++) printf " %d", $i - 1 } END { print "" }')" \
        "the last message record"
}

# A line of megabytes shown in a real terminal without trouble.
section_terminal_long_line() {
    terminal_begin
    area terminal_long_line
    { dos '>REMAR'; repeat T 2000000; dos '' '<' '>DONE!'; } >"$work/LONG.ADV"
    terminal_compile LONG
    terminal_step "Compilation finished.  Press ENTER."
    tmux_send hostile Enter
    terminal_step "Q-quit"
    tmux_send hostile -l q
    [[ "$(tmux_exit_status hostile)" == 0 ]] || fail "terminal: sloom did not end normally"
    tmux_stop hostile
    [[ -f "$work/LONG.SL6" ]] || fail "terminal: no header file after a line of megabytes"
}

# Escape sequences in a source line are shown in a real terminal as characters.
section_terminal_escape_sequences() {
    terminal_begin
    area terminal_escape_sequences
    # Cut short, so that the echoed line stays above the error notice.
    dos '>REMAR' $'A\e[2J\e]0;title\aB\x9b31mC' >"$work/ESCAPE.ADV"
    terminal_compile ESCAPE
    terminal_step "Error 62  in 650 . Press ENTER."
    terminal_step "A←[2J←]0;title•B¢31mC"
    tmux_stop hostile
}

# =====================================================================================
# Listing the sections, or running one.
# =====================================================================================
# shellcheck source=sections.sh
source "$(dirname "${BASH_SOURCE[0]}")/sections.sh"
choose_section "$@"
absolute() { echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"; }
sloom="$(absolute "${2:?usage: $0 SECTION PATH/TO/sloom PATH/TO/sltabs}")"
sltabs="$(absolute "${3:?usage: $0 SECTION PATH/TO/sloom PATH/TO/sltabs}")"
programs_under_test=("$sloom" "$sltabs")

make_scratch_folder hostile

run_section "hostile input"
