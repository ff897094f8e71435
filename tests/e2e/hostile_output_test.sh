#!/usr/bin/env bash
# Hostile input aimed at what sloom and sltabs write: symbolic links where their files go,
# signals and file size limits while a set is written, files that merely share a set's
# name, two compilations of one set at once, lines of hundreds of megabytes under a memory
# limit, control characters on their way to a terminal, names that would break the header
# file, faults that must name the right file, key script files that are no plain files,
# and a tab conversion that fails half way. Every run must end in a clear outcome, write
# nothing outside its work folder and never through a link, and leave no partial file.
#
#   tests/e2e/hostile_output_test.sh                                  (lists the sections)
#   tests/e2e/hostile_output_test.sh SECTION PATH/TO/sloom PATH/TO/sltabs
#
# Runs the one section named. Exit status: 0 passed, 1 failed, 77 the section cannot run
# here (a tool it needs is missing: with CI=true that is a failure when the README's set-up
# installs the tool).
set -uo pipefail

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
# The section cannot run: a skip, or a failure in CI when the README's set-up installs the tool.
skip_section() {
    local reason="$1" readme_installs="${2:-}"
    if [[ "${CI:-}" == true && -n "$readme_installs" ]]; then
        echo "FAIL: $reason (CI=true, and scripts/setup-debian installs it)" >&2
        exit 1
    fi
    echo "SKIP: $reason"
    exit 77
}
# A run that takes longer than this has hung.
deadline_s="${STORYLOOM_HOSTILE_DEADLINE:-120}"

# Lines written with CR LF, as a DOS editor writes them.
dos() { printf '%s\r\n' "$@"; }
# N copies of one character, without a line end.
repeat() { head -c "$2" /dev/zero | tr '\0' "$1"; }
# N remark lines of a hundred characters: more than a pipe holds.
remark_lines() { awk -v count="$1" 'BEGIN { for (i = 0; i < count; i++) printf "%0100d\r\n", i }'; }

# area NAME: a fresh folder $scratch/NAME holding the work folder $work (where the programs
# run, every drive's folder unless mapped) and beside it $outside, with bait a link may
# lead to.
area() {
    area="$scratch/$1"
    work="$area/work"
    outside="$area/outside"
    mkdir -p "$work" "$outside/FOLDER"
    echo precious >"$outside/TARGET"
    dos '>REMAR' 'outside the work folder' '<' '>DONE!' >"$outside/REAL.ADV"
}

# Everything outside the work folder, with sizes, modes, times and checksums.
outside_state() {
    (cd "$area" && find . -path ./work -prune -o -printf '%P %y %s %m %T@ %l\n' | sort
     find "$outside" -type f -exec cksum {} + | sort)
}

# run NAME COMMAND...: runs the command in the work folder (under `ulimit -f $limit_kb`
# and `ulimit -v $memory_kb` when set), sets status, out and err, and checks that nothing
# outside the work folder changed. Its outputs reach files through pipes, which no file
# size limit touches.
run() {
    local name="$1"
    shift
    local before
    before="$(outside_state)"
    {
        # shellcheck disable=SC2016  # the inner shell expands them
        { (cd "$work" && exec timeout "$deadline_s" bash -c \
              '[[ -z "$0" ]] || ulimit -f "$0"; [[ -z "$1" ]] || ulimit -v "$1"; shift; exec "$@"' \
              "${limit_kb:-}" "${memory_kb:-}" "$@") </dev/null | cat >"$area.out"
          echo "${PIPESTATUS[0]}" >"$area.status"; } 2>&1 | cat >"$area.err"
    }
    status="$(cat "$area.status")"
    out="$(cat "$area.out")"
    err="$(cat "$area.err")"
    ((status == 124)) && fail "$name: did not end within ${deadline_s}s"
    [[ "$(outside_state)" == "$before" ]] || fail "$name: something changed outside the work folder"
}
sloom_batch() { local name="$1"; shift; run "$name" "$sloom" --batch "$@"; }
# sltabs_keys NAME KEYS [PLATFORM OPTIONS]: sltabs headless; sets screen.
sltabs_keys() {
    local name="$1" keys="$2"
    shift 2
    run "$name" "$sltabs" --interface=headless "--keys=$keys" "--dump-screen=$area.screen" "$@"
    screen="$(cat "$area.screen" 2>/dev/null)"
}

expect_status() { [[ "$status" == "$1" ]] || fail "$2: exit status $status, expected $1 (stderr: ${err:0:300})"; }
expect_err() { [[ "$err" == "$1" ]] || fail "$2: stderr [${err:0:300}], expected [$1]"; }
expect_screen() { grep -qF -- "$1" <<<"$screen" || fail "$2: the screen does not show [$1]:"$'\n'"$screen"; }
expect_no_file() { [[ ! -e "$work/$1" && ! -L "$work/$1" ]] || fail "$2: $1 should not exist"; }
expect_link() { [[ -L "$work/$1" ]] || fail "$2: $1 is no longer a symbolic link"; }
expect_same() { cmp -s "$1" "$2" || fail "$3: $(basename "$2") differs"; }
# No set of this name is marked finished, and no part of a header file is left.
expect_no_header() {
    local base="$1" what="$2"
    expect_no_file "$base.SL6" "$what"
    expect_no_file "$base.SL6.partial" "$what"
}

# Whether the programs were built with the address sanitizer, which reserves far more
# address space than any memory limit allows.
sanitized() { grep -q '__asan_init' "$sloom" 2>/dev/null; }

# =====================================================================================
# Files a program creates or replaces never follow a symbolic link; nothing is written
# outside the drive's folder through a linked folder. Reading through links is allowed.
# =====================================================================================
section_symlinks() {
    area symlinks
    mkdir "$work/OUT"
    dos '>OBJEC' '1' '1' 'LAMP' '>DONE!' >"$work/CAVE.ADV"
    ln -s ../../outside/TARGET "$work/OUT/CAVE.SL4"
    sloom_batch set_file_linked_outside --to=B --drive=B=OUT cave
    expect_status 2 "an object file that links outside"
    expect_err "B:CAVE.SL4: error 75: path/file access error" "an object file that links outside"
    expect_link OUT/CAVE.SL4 "an object file that links outside"
    expect_no_header OUT/CAVE "an object file that links outside"

    rm -f "$work"/OUT/*
    ln -s ../../outside/NEW "$work/OUT/CAVE.SL1"
    sloom_batch dangling_link --to=B --drive=B=OUT cave
    expect_status 2 "a dangling link as the command file"
    expect_err "B:CAVE.SL1: error 75: path/file access error" "a dangling link as the command file"
    [[ ! -e "$outside/NEW" ]] || fail "a dangling link as the command file: its target was created"

    rm -f "$work"/OUT/*
    ln -s ../outside "$work/LINKDIR"
    dos '>MSGFL' 'LINKDIR\COMMON' '>MESSG' '1' 'Hello.' '<' '>DONE!' >"$work/SHARE.ADV"
    sloom_batch message_file_in_linked_folder --to=A share
    expect_status 2 "a shared message file in a linked folder"
    expect_err 'A:LINKDIR\COMMON.SL3: error 75: path/file access error' "a shared message file in a linked folder"
    expect_no_header SHARE "a shared message file in a linked folder"

    # The source is read through the linked folder; its set may not be written there.
    sloom_batch set_in_linked_folder --to=A 'linkdir\real'
    expect_status 2 "a set in a linked folder"
    expect_err 'A:LINKDIR\REAL.SL1: error 75: path/file access error' "a set in a linked folder"
    ln -s ../outside/REAL.ADV "$work/LINKED.ADV"
    sloom_batch source_read_through_link --to=A linked
    expect_status 0 "a source read through a link"
    [[ -f "$work/LINKED.SL6" && ! -L "$work/LINKED.SL6" ]] || fail "a source read through a link: no header file"

    printf 'a\tb\r\n' >"$work/TABS.ADV"
    cp "$work/TABS.ADV" "$area.tabs"
    for target in TARGET NOTHING; do
        ln -sf "../outside/$target" "$work/TEMPFILE.!@#"
        sltabs_keys "temporary_file_linked_to_$target" 'TABS.ADV{ENTER}4{ENTER}'
        expect_status 1 "sltabs, the temporary file a link to $target"
        expect_screen "THE ACTUAL ERROR # WAS  75  IN LINE  0 ." "sltabs, the temporary file a link to $target"
        expect_link 'TEMPFILE.!@#' "sltabs, the temporary file a link to $target"
        expect_same "$area.tabs" "$work/TABS.ADV" "sltabs, the temporary file a link to $target"
    done
    [[ ! -e "$outside/NOTHING" ]] || fail "sltabs, the temporary file a dangling link: its target was created"
    rm -f "$work/TEMPFILE.!@#"

    # A source in a linked folder is read and converted, but not replaced there.
    printf 'a\tb\r\n' >"$outside/TABS.ADV"
    sltabs_keys source_in_linked_folder 'LINKDIR\TABS.ADV{ENTER}4{ENTER}'
    expect_status 1 "sltabs, a source in a linked folder"
    expect_screen "THE ACTUAL ERROR # WAS  75  IN LINE  0 ." "sltabs, a source in a linked folder"
    expect_screen "YOUR CONVERTED TEXT IS KEPT IN TEMPFILE.!@#" "sltabs, a source in a linked folder"
    [[ "$(cat "$work/TEMPFILE.!@#")" == $'a    b\r' ]] || fail "sltabs, a source in a linked folder: the text is not kept"
}

# =====================================================================================
# The header file appears whole or not at all; a file size limit is a full disk.
# =====================================================================================
section_header_whole() {
    area header_whole
    dos '>REMAR' 'x' '<' '>DONE!' >"$work/TINY.ADV"
    limit_kb=0 sloom_batch no_room_for_the_header --to=A tiny
    expect_status 2 "no room for the header file"
    expect_err "A:TINY.SL6: error 61: disk full" "no room for the header file"
    expect_no_header TINY "no room for the header file"

    # A serial name of megabytes goes to the header file as it is read.
    { dos '>SERNM'; repeat S 4000000; dos '' '>DONE!'; } >"$work/SERIAL.ADV"
    limit_kb=1024 sloom_batch long_header_cut_short --to=A serial
    expect_status 2 "a header file of megabytes under a smaller file size limit"
    expect_err "A:SERIAL.SL6: error 61: disk full" "a header file of megabytes under a smaller file size limit"
    expect_no_header SERIAL "a header file of megabytes under a smaller file size limit"
    sloom_batch long_header --to=A serial
    expect_status 0 "a header file of megabytes"
    [[ "$(sed -n 2p "$work/SERIAL.SL6" | tr -d '\r' | wc -c)" == 4000001 ]] ||
        fail "a header file of megabytes: line 2 is not the whole serial name"
    expect_no_file SERIAL.SL6.partial "a header file of megabytes"

    # The earlier set is gone once a compilation starts, its header file with it.
    limit_kb=1024 sloom_batch earlier_set_gone --to=A serial
    expect_status 2 "a new header file that does not fit"
    expect_no_header SERIAL "a new header file that does not fit"
}

# =====================================================================================
# A batch compile ended by SIGTERM, SIGHUP or SIGINT: exit status 128+n, the files closed,
# no header file, nothing outside the folder.
# =====================================================================================
section_signals() {
    area signals
    # The serial name comes first, so a header file is being written under its temporary
    # name when the signal comes; the remark that follows fills standard output, which
    # nobody reads, so the compile waits there.
    { dos '>SERNM' 'CAVE-1' '>LOCAT' '1' 'HALL' 'A hall.' '<' '>REMAR'
      remark_lines 4000
      dos '<' '>DONE!'; } >"$work/CAVE.ADV"
    local fifo="$area.fifo" signal number pid before
    mkfifo "$fifo"
    for signal in TERM HUP INT; do
        number="$(kill -l "$signal")"
        rm -f "$work"/CAVE.SL?
        before="$(outside_state)"
        exec 3<>"$fifo"
        (cd "$work" && exec env --default-signal=INT,HUP,TERM "$sloom" --batch --to=A --display cave \
            >"$fifo" 2>"$area.err") &
        pid=$!
        # Waits until the compile sleeps on its full standard output.
        local tries=0
        until [[ -e "$work/CAVE.SL6.partial" && "$(awk '{ print $3 }' "/proc/$pid/stat" 2>/dev/null)" == S ]]; do
            ((++tries > 200)) && break
            sleep 0.05
        done
        ((tries > 200)) && fail "SIG$signal: the compile never waited on its output"
        kill "-$signal" "$pid"
        wait "$pid"
        status=$?
        exec 3>&-
        err="$(cat "$area.err")"
        expect_status "$((128 + number))" "a batch compile ended by SIG$signal"
        [[ -z "$err" ]] || fail "SIG$signal: stderr [$err]"
        expect_no_header CAVE "a batch compile ended by SIG$signal"
        # Closed on the way out: the location record held in memory reached the disk.
        [[ "$(stat -c %s "$work/CAVE.SL2" 2>/dev/null)" == 1465 ]] ||
            fail "a batch compile ended by SIG$signal: the location file was not written out"
        [[ "$(outside_state)" == "$before" ]] || fail "SIG$signal: something changed outside the work folder"
    done
}

# =====================================================================================
# Opening a set deletes its six files and nothing else that shares the name.
# =====================================================================================
section_earlier_set_only_six() {
    area earlier_set
    dos '>REMAR' 'x' '<' '>DONE!' >"$work/CAVE.ADV"
    local name
    for name in CAVE.SL1 CAVE.SL2 CAVE.SL3 CAVE.SL4 CAVE.SL5 CAVE.SL6; do echo earlier >"$work/$name"; done
    for name in CAVE.SLN 'cave.sl~' CAVE.SL9 CAVE.SL0 CAVE.SL6.BAK; do echo "not the set's: $name" >"$work/$name"; done
    sloom_batch earlier_set --to=A cave
    expect_status 0 "an earlier set beside files of the same name"
    for name in CAVE.SLN 'cave.sl~' CAVE.SL9 CAVE.SL0 CAVE.SL6.BAK; do
        [[ "$(cat "$work/$name" 2>/dev/null)" == "not the set's: $name" ]] || fail "$name was deleted or changed"
    done
    for name in CAVE.SL2 CAVE.SL3 CAVE.SL4 CAVE.SL5; do
        [[ ! -s "$work/$name" ]] || fail "$name of the earlier set was kept"
    done
    [[ "$(head -n 1 "$work/CAVE.SL6")" == $'12\r' ]] || fail "the header file is not the new one"
}

# =====================================================================================
# Going back after an include finds the same line as a search from the start, among
# thousands of includes (where the search no longer reads the whole main file).
# =====================================================================================
section_include_search() {
    area include_search
    local count=20000
    awk -v folder="$work" -v count="$count" 'BEGIN {
        for (i = 1; i <= count; i++) {
            file = sprintf("%s/I%05d.INC", folder, i)
            printf ">REMAR\r\n%d\r\n<\r\n>ENDIN\r\n", i > file
            close(file)
        }
    }'
    dos '>ENDIN' >"$work/S.I"
    # Every include, a short name among them, and the totals.
    awk -v count="$count" 'BEGIN {
        for (i = 1; i <= count; i++) printf ">INCLU\r\nI%05d.INC\r\n", i
        printf ">INCLU\r\nS.I\r\n>DONE!\r\n"
    }' >"$work/MAIN.ADV"
    sloom_batch many_includes --to=A main
    expect_status 0 "$count includes"
    [[ "$(tail -n 1 <<<"$out")" == "Total source lines: $((count * 5 + 3))" ]] || fail "$count includes: [$out]"
    # A remark late in the file names the include that follows it: >ENDIN goes back to the
    # remark, and the include's heading is met again.
    awk -v count="$count" 'BEGIN {
        for (i = 1; i <= count; i++) {
            if (i == count - 10) printf ">REMAR\r\nsee I%05d.INC below\r\n<\r\n", i
            printf ">INCLU\r\nI%05d.INC\r\n", i
        }
        printf ">DONE!\r\n"
    }' >"$work/NAMED.ADV"
    sloom_batch name_in_an_earlier_line --to=A named
    expect_status 1 "an include named in an earlier line"
    expect_err "NAMED.ADV:$(( (count - 11) * 2 + 3 + 2 )): error: INCLUDE FILE I$((count - 10)).INC WOULD BE READ AGAIN WITHOUT END." \
        "an include named in an earlier line"
}

# =====================================================================================
# Memory stays bounded whatever the length of a line; running out of it is said.
# =====================================================================================
section_bounded_memory() {
    sanitized && skip_section "a memory limit: the sanitizers reserve more address space than any limit allows"
    area bounded_memory
    local memory=32768  # KiB of address space: less than one long line
    local size=40000000
    # A gigabyte of NULs in a comment line, from a sparse file, and in a remark.
    printf ' ' >"$work/SPARSE.ADV"
    truncate -s 1000000001 "$work/SPARSE.ADV"
    dos '' '>DONE!' >>"$work/SPARSE.ADV"
    memory_kb=$memory sloom_batch gigabyte_comment --to=A sparse
    expect_status 0 "a comment line of a gigabyte"
    dos '>REMAR' >"$work/NULS.ADV"
    truncate -s 1000000008 "$work/NULS.ADV"
    dos '' '<' '>DONE!' >>"$work/NULS.ADV"
    rm -f "$work/SPARSE.ADV"
    memory_kb=$memory sloom_batch gigabyte_of_nuls --to=A nuls
    expect_status 1 "a remark line of a gigabyte of NULs"
    expect_err "NULS.ADV:2: error: THIS LINE HOLDS A NUL CHARACTER (CODE 0), WHICH CANNOT BE STORED." \
        "a remark line of a gigabyte of NULs"
    rm -f "$work/NULS.ADV"

    repeat A "$size" >"$area.long"
    { dos '>SERNM'; cat "$area.long"; dos '' '>REMAR'; cat "$area.long"; dos '' '<' '>DONE!'; } >"$work/LONG.ADV"
    memory_kb=$memory sloom_batch long_lines_shown --to=A --display long
    expect_status 0 "lines of 40 MB, shown"
    [[ "$(sed -n 2p "$area.out" | wc -c) $(sed -n 4p "$area.out" | wc -c)" == "$((size + 1)) $((size + 1))" ]] ||
        fail "lines of 40 MB: not echoed whole"
    [[ "$(wc -c <"$work/LONG.SL6")" == "$((size + 12))" ]] || fail "lines of 40 MB: the serial name is not whole"
    rm -f "$work/LONG.ADV" "$work/LONG.SL6" "$area.out"
    { dos '>WORDS'; cat "$area.long"; dos '' '<' '>LOCAT' '1' '5'; cat "$area.long"; dos '' 'text' '<'
      dos '>COMND'; cat "$area.long"; dos '' '>DONE!'; } >"$work/FIELDS.ADV"
    memory_kb=$memory sloom_batch long_fields --to=A fields
    expect_status 1 "a word, a name and a command line of 40 MB"
    [[ "$err" == "FIELDS.ADV:2: warning: WORD AAA"*$'A EXCEEDS 20 CHARACTERS.  TRUNCATING.\nFIELDS.ADV:11: error: MISSING NOUN OR SOMETHING IN COMMAND: AAA'*A ]] ||
        fail "a word, a name and a command line of 40 MB: stderr [${err:0:200}...]"
    rm -f "$work/FIELDS.ADV"
    { printf 'a\tb'; repeat $'\t' "$size"; dos 'c'; } >"$work/TABS.ADV"
    rm -f "$area.long"
    memory_kb=$memory sltabs_keys long_line_converted 'TABS.ADV{ENTER}2{ENTER}'
    expect_status 0 "sltabs on a line of 40 MB"
    [[ "$(wc -c <"$work/TABS.ADV")" == "$((2 * size + 7))" ]] || fail "sltabs on a line of 40 MB: wrong length"
    rm -f "$work/TABS.ADV"

    # Under limits too small to work in, the program says it ran out of memory (or the
    # system cannot even load it); it never dies of it.
    dos '>REMAR' 'x' '<' '>DONE!' >"$work/TINY.ADV"
    local said=0 kb
    for ((kb = 2048; kb <= 32768; kb += 256)); do
        memory_kb=$kb sloom_batch "memory_limit_$kb" --to=A tiny
        case "$status" in
            0) ;;
            2) if [[ "$err" == *": out of memory" ]]; then said=1; else fail "a memory limit of $kb KiB: [$err]"; fi ;;
            # The dynamic loader itself gives up (status 127) before the program starts.
            127) [[ "$err" == *"error while loading shared libraries"* ||
                    "$err" == *"cannot allocate TLS data structures"* ]] || fail "a memory limit of $kb KiB: [$err]" ;;
            *) fail "a memory limit of $kb KiB: exit status $status [$err]" ;;
        esac
    done
    ((said)) || fail "no memory limit made the program say it ran out of memory"
}

# =====================================================================================
# Control characters from the source never reach a terminal raw.
# =====================================================================================
section_control_characters() {
    command -v script >/dev/null || skip_section "script (util-linux) is not installed"
    area control_characters
    local escape=$'A\e]0;title\aB\e[2J\x9b31mC'
    dos '>REMAR' "$escape" '<' '>WORDS' "LONG${escape}WORDWORDWORDWORD" '<' '>INCLU' "GONE$escape.INC" \
        >"$work/CAVE.ADV"
    sloom_batch display_to_a_file --to=A --display cave
    expect_status 1 "control characters in the source"
    [[ "$(sed -n 2p "$area.out")" == "$escape" ]] || fail "--display into a file: the line is not copied as it is"
    ! tr -d '\n' <"$area.err" | LC_ALL=C grep -q $'[[:cntrl:]\x80-\x9f]' ||
        fail "control characters reached standard error raw: [$err]"
    [[ "$err" == *'GONEA\x1B'* && "$err" == *'\x1B]0;title\x07B\x1B[2J\x9B31mC'* ]] ||
        fail "control characters on standard error are not shown escaped: [$err]"
    # Standard output a terminal: the same line shown escaped.
    (cd "$work" && exec timeout "$deadline_s" script -qec "'$sloom' --batch --to=A --display cave 2>/dev/null" \
        /dev/null) </dev/null >"$area.tty"
    tr -d '\r' <"$area.tty" | grep -qF 'A\x1B]0;title\x07B\x1B[2J\x9B31mC' ||
        fail "--display on a terminal: the line is not shown escaped: [$(head -c 300 "$area.tty")]"
    ! tr -d '\r\n' <"$area.tty" | LC_ALL=C grep -q $'[[:cntrl:]\x80-\x9f]' ||
        fail "--display on a terminal: control characters passed raw"
}

# =====================================================================================
# A serial or message file name that would break the header file's lines is refused.
# =====================================================================================
section_header_clean_text() {
    area header_clean_text
    local entry code character
    for entry in $'11\x0b' $'14\x0e' $'27\x1b'; do
        code="${entry%?}"
        character="${entry: -1}"
        dos '>SERNM' "GAME${character}1" '>DONE!' >"$work/SERIAL.ADV"
        sloom_batch "serial_name_$code" --to=A serial
        expect_status 1 "a serial name holding code $code"
        expect_err "SERIAL.ADV:2: error: THE SERIAL NAME HOLDS A CHARACTER OF CODE 11, 14 OR 27, WHICH WOULD BREAK THE HEADER FILE." \
            "a serial name holding code $code"
        expect_no_header SERIAL "a serial name holding code $code"
        dos '>MSGFL' "COM${character}MON" '>DONE!' >"$work/SHARED.ADV"
        sloom_batch "message_file_name_$code" --to=A shared
        expect_status 1 "a message file name holding code $code"
        expect_err "SHARED.ADV:2: error: THE MESSAGE FILE NAME HOLDS A CHARACTER OF CODE 11, 14 OR 27, WHICH WOULD BREAK THE HEADER FILE." \
            "a message file name holding code $code"
        expect_no_header SHARED "a message file name holding code $code"
    done
    dos '>SERNM' 'GAME-1' '>MSGFL' 'COMMON' '>VIDEO' 'E' '>DONE!' >"$work/CLEAN.ADV"
    sloom_batch clean_header --to=A clean
    expect_status 0 "a clean serial and message file name"
    [[ "$(tr -d '\r' <"$work/CLEAN.SL6" | wc -l)" == 4 ]] || fail "the header file is not four lines"
}

# =====================================================================================
# Two compilations of the same set at once: the second stops before touching anything.
# =====================================================================================
section_set_lock() {
    area set_lock
    { dos '>WORDS' 'GET' '<' '>COMND' 'GET GET' 'DO' 'PRINT' '1' '<' '>MESSG' '1' 'Hello.' '<' '>REMAR'
      remark_lines 4000
      dos '<' '>SERNM' 'LOCKED' '>DONE!'; } >"$work/CAVE.ADV"
    mkdir "$area.reference"
    cp "$work/CAVE.ADV" "$area.reference/"
    (cd "$area.reference" && "$sloom" --batch --to=A cave >/dev/null)
    local fifo="$area.fifo" pid tries=0 inodes
    mkfifo "$fifo"
    exec 3<>"$fifo"
    (cd "$work" && exec "$sloom" --batch --to=A --display cave >"$fifo" 2>"$area.first") &
    pid=$!
    until [[ -e "$work/CAVE.SL5" && "$(awk '{ print $3 }' "/proc/$pid/stat" 2>/dev/null)" == S ]]; do
        ((++tries > 200)) && break
        sleep 0.05
    done
    ((tries > 200)) && fail "the first compile never waited on its output"
    inodes="$(stat -c '%n %i %s' "$work"/CAVE.SL?)"
    sloom_batch second_compile --to=A cave
    expect_status 2 "a second compile of the same set"
    expect_err "A:CAVE.SL1: error 55: file already open: another compilation is writing this set" \
        "a second compile of the same set"
    [[ "$(stat -c '%n %i %s' "$work"/CAVE.SL?)" == "$inodes" ]] || fail "the second compile touched the first one's files"
    cat <&3 >/dev/null &
    local reader=$!
    wait "$pid"
    status=$?
    exec 3>&-
    kill "$reader" 2>/dev/null
    wait "$reader" 2>/dev/null
    expect_status 0 "the first compile, once its output is read"
    local extension
    for extension in SL1 SL2 SL3 SL4 SL5 SL6; do
        expect_same "$area.reference/CAVE.$extension" "$work/CAVE.$extension" "the first compile's set"
    done
}

# =====================================================================================
# Messages name the file that failed; faults of the source are errors in the source.
# =====================================================================================
section_messages_name_file() {
    area messages
    mkdir -p "$work/SUB" "$work/OUT"
    dos '>REMAR' 'x' '<' '>DONE!' >"$work/SUB/CAVE.ADV"
    cp "$work/SUB/CAVE.ADV" "$work/CAVE.ADV"
    sloom_batch set_folder_missing --to=B --drive=B=OUT SUB/CAVE
    expect_status 2 "the set's folder missing on the target drive"
    expect_err "B:SUB/CAVE.SL1: error 76: path not found" "the set's folder missing on the target drive"
    sloom_batch drive_in_source_name --to=A A:CAVE
    expect_status 2 "a drive letter in the source name"
    expect_err "A:A:CAVE.SL1: error 64: bad file name" "a drive letter in the source name"

    # 302 word groups: the error at the first line of the 302nd.
    { for ((i = 1; i <= 302; i++)); do dos '>WORDS' "WORD$i" '<'; done; dos '>DONE!'; } >"$work/WORDS.ADV"
    sloom_batch too_many_word_groups --to=A words
    expect_status 1 "302 word groups"
    expect_err "WORDS.ADV:$((301 * 3 + 2)): error: MORE THAN 301 WORD GROUPS: THE WORD LIST HOLDS NO MORE." "302 word groups"
    dos '>MSGFL' 'COMMON' '>MESSG' '1' 'Hi.' '<' '>MSGFL' 'OTHER' '>DONE!' >"$work/TWICE.ADV"
    sloom_batch second_message_file --to=A twice
    expect_status 1 "a second >MSGFL"
    expect_err "TWICE.ADV:8: error: A SECOND >MSGFL: A GAME SHARES ITS MESSAGES WITH ONE MESSAGE FILE ONLY." \
        "a second >MSGFL"
    printf '>LOCAT\r\n1\r\nHALL\r\nA b\0ig hall.\r\n<\r\n>DONE!\r\n' >"$work/NUL.ADV"
    sloom_batch nul_in_description --to=A nul
    expect_status 1 "a NUL in a description"
    expect_err "NUL.ADV:4: error: THIS LINE HOLDS A NUL CHARACTER (CODE 0), WHICH CANNOT BE STORED." "a NUL in a description"

    # The totals to a full standard output.
    (cd "$work" && "$sloom" --batch --to=A cave >/dev/full 2>"$area.err")
    status=$?
    err="$(cat "$area.err")"
    expect_status 2 "the totals to a full standard output"
    expect_err "standard output: error 61: disk full" "the totals to a full standard output"
}

# =====================================================================================
# Key script files are plain files only.
# =====================================================================================
section_key_script_files() {
    area key_scripts
    mkdir "$work/KEYS"
    mkfifo "$work/FIFO"
    local program name file
    for program in "$sloom" "$sltabs"; do
        name="$(basename "$program")"
        for file in /dev/zero "$work/FIFO" "$work/KEYS"; do
            run "${name}_keys_$file" "$program" --interface=headless "--keys-file=$file"
            expect_status 2 "$name with the key script file $file"
            expect_err "$name: key script file $file is not a plain file" "$name with the key script file $file"
        done
    done
}

# =====================================================================================
# A failed tab conversion leaves no partial temporary file while the source is untouched.
# =====================================================================================
section_sltabs_temporary_file() {
    area sltabs_temporary_file
    printf 'a\tb\r\n' >"$work/TABS.ADV"
    cp "$work/TABS.ADV" "$area.tabs"
    sltabs_keys missing_source 'NOSUCH.ADV{ENTER}4{ENTER}'
    expect_status 1 "a missing source"
    expect_screen "THE ACTUAL ERROR # WAS  53  IN LINE  0 ." "a missing source"
    expect_no_file 'TEMPFILE.!@#' "a missing source"
    echo "an earlier temporary file" >"$work/TEMPFILE.!@#"
    sltabs_keys negative_width 'TABS.ADV{ENTER}-1{ENTER}'
    expect_status 1 "a negative width"
    expect_no_file 'TEMPFILE.!@#' "a negative width"
    expect_same "$area.tabs" "$work/TABS.ADV" "a negative width"
    { for ((i = 1; i <= 3000; i++)); do printf 'line\t%d\r\n' "$i"; done; } >"$work/LONG.ADV"
    cp "$work/LONG.ADV" "$area.long"
    limit_kb=8 sltabs_keys full_disk 'LONG.ADV{ENTER}8{ENTER}'
    expect_status 1 "a full disk"
    expect_screen "THE ACTUAL ERROR # WAS  61  IN LINE  0 ." "a full disk"
    expect_no_file 'TEMPFILE.!@#' "a full disk"
    expect_same "$area.long" "$work/LONG.ADV" "a full disk"
    # A rename that fails keeps the whole converted text.
    mkdir "$work/D"
    cp "$area.tabs" "$work/D/TABS.ADV"
    sltabs_keys failed_rename 'D:TABS.ADV{ENTER}4{ENTER}' --drive=D=D
    expect_status 1 "a source on another drive"
    expect_screen "YOUR CONVERTED TEXT IS KEPT IN TEMPFILE.!@#" "a source on another drive"
    [[ "$(cat "$work/TEMPFILE.!@#")" == $'a    b\r' ]] || fail "a source on another drive: the converted text is not kept"
    expect_same "$area.tabs" "$work/D/TABS.ADV" "a source on another drive"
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

make_scratch_folder hostile-output

run_section "hostile output"
