# shellcheck shell=bash
# What the hostile input tests share, sourced by hostile_test.sh: making inputs, running a
# program in a work folder while watching everything around it, and the expectations.
# Failed expectations are counted in $failures.

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# A run that takes longer than this has hung.
deadline_s="${STORYLOOM_HOSTILE_DEADLINE:-120}"
nobody_ids=(--reuid=65534 --regid=65534 --clear-groups)
# The length of a line of megabytes.
megabytes=6000000

# ---- making inputs ----

# Lines written with CR LF, as a DOS editor writes them.
dos() { printf '%s\r\n' "$@"; }
# N copies of one character, without a line end.
repeat() { head -c "$2" /dev/zero | tr '\0' "$1"; }

# area NAME: a fresh folder $scratch/NAME holding the work folder $work (the current
# directory of the run and the folder of every drive unless mapped) and, beside it, bait
# files that a name climbing out of the work folder would reach.
area() {
    area="$scratch/$1"
    work="$area/work"
    rm -rf "$area" "$area".*
    mkdir -p "$work"
    dos '>REMAR' 'bait outside the work folder' '<' '>DONE!' >"$area/CAVE.ADV"
    dos '>REMAR' 'bait include' '<' '>ENDIN' >"$area/ROOMS.INC"
    cp "$area/CAVE.ADV" "$scratch/CAVE.ADV"
}

# ---- running ----

# Everything under the area but the work folder, with sizes, modes and times.
outside_listing() { find "$1" -path "$1/work" -prune -o -printf '%P %y %s %m %T@\n' | sort; }

# The files of the work folder, except names matching $may_change (a case-insensitive
# extended glob), as paths relative to it.
kept_files() {
    local file
    shopt -s nocasematch extglob
    while IFS= read -r -d '' file; do
        # shellcheck disable=SC2053  # $may_change is a pattern
        [[ -n "${may_change:-}" && "${file##*/}" == $may_change ]] || printf '%s\0' "${file#./}"
    done < <(cd "$work" && find . -type f -print0)
    shopt -u nocasematch
}
# Checksums of the named files of the work folder; a missing one says so.
checksums() { (cd "$work" && xargs -0 -r cksum -- 2>&1) <"$1"; }

# run NAME PROGRAM ARGUMENT...: runs the program in the area's work folder (as the
# unprivileged user when $as_nobody is set, under a file size limit of $limit_kb KiB when
# set) and sets status, out and err. Its outputs reach files through pipes, which no
# file size limit touches. Afterwards it checks that nothing changed outside the work
# folder and that every file of the work folder is as it was, except those that
# $may_change names.
run() {
    local name="$1"
    shift
    local outside_before kept_before
    outside_before="$(outside_listing "$area")"
    kept_files >"$area.kept"
    kept_before="$(checksums "$area.kept")"
    local prefix=(timeout "$deadline_s")
    [[ -n "${as_nobody:-}" ]] && prefix+=(setpriv "${nobody_ids[@]}")
    {
        # shellcheck disable=SC2016  # the inner shell expands them
        { (cd "$work" && exec "${prefix[@]}" bash -c 'trap "" XFSZ; [[ -z "$0" ]] || ulimit -f "$0"; exec "$@"' \
            "${limit_kb:-}" "$@") </dev/null | cat >"$area.out"
          echo "${PIPESTATUS[0]}" >"$area.status"; } 2>&1 | cat >"$area.err"
    }
    status="$(cat "$area.status")"
    out="$(cat "$area.out")"
    err="$(cat "$area.err")"
    ((status == 124)) && fail "$name: did not end within ${deadline_s}s"
    ((status >= 128)) && fail "$name: ended by signal $((status - 128)) (stderr: ${err:0:300})"
    [[ "$(outside_listing "$area")" == "$outside_before" ]] || fail "$name: something changed outside the work folder"
    cmp -s "$area/CAVE.ADV" "$scratch/CAVE.ADV" || fail "$name: the bait beside the work folder changed"
    local kept_after
    kept_after="$(checksums "$area.kept")"
    [[ "$kept_after" == "$kept_before" ]] ||
        fail "$name: files of the work folder changed:"$'\n'"$(diff <(echo "$kept_before") <(echo "$kept_after"))"
}

# sloom_batch NAME ARGUMENT...: a batch build; the compiled set may change.
sloom_batch() {
    local name="$1"
    shift
    may_change='*.SL?' run "$name" "$sloom" --batch "$@"
}

# sloom_keys NAME KEYS ARGUMENT...: sloom headless with a key script; sets screen.
sloom_keys() {
    local name="$1" keys="$2"
    shift 2
    : >"$area.screen"
    chmod 666 "$area.screen"
    may_change='*.SL?' run "$name" "$sloom" --interface=headless "--keys=$keys" "--dump-screen=$area.screen" "$@"
    screen="$(cat "$area.screen")"
}

# sltabs_keys NAME KEYS: sltabs headless; sets screen. Set may_change for a source that
# a conversion may replace.
sltabs_keys() {
    local name="$1" keys="$2"
    : >"$area.screen"
    chmod 666 "$area.screen"
    run "$name" "$sltabs" --interface=headless "--keys=$keys" "--dump-screen=$area.screen"
    screen="$(cat "$area.screen")"
}

# ---- expectations ----

expect_status() { [[ "$status" == "$1" ]] || fail "$2: exit status $status, expected $1 (stderr: ${err:0:300})"; }
expect_err() { [[ "$err" == "$1" ]] || fail "$2: stderr [${err:0:300}], expected [$1]"; }
# shellcheck disable=SC2053  # the expected text is a pattern
expect_err_like() { [[ "$err" == $1 ]] || fail "$2: stderr [${err:0:300}] does not match [$1]"; }
expect_equal_text() { [[ "$1" == "$2" ]] || fail "$3: [$1], expected [$2]"; }
expect_screen() { grep -qF -- "$1" <<<"$screen" || fail "$2: the screen does not show [$1]:"$'\n'"$screen"; }
expect_file() { [[ -f "$work/$1" ]] || fail "$2: $1 was not written"; }
expect_no_file() { [[ ! -e "$work/$1" ]] || fail "$2: $1 should not exist"; }
expect_size() {
    local size
    size="$(stat -c %s "$work/$1" 2>/dev/null || echo missing)"
    [[ "$size" == "$2" ]] || fail "$3: $1 has $size bytes, expected $2"
}
expect_same_set() {  # expect_same_set FOLDER-A FOLDER-B WHAT
    local extension
    for extension in SL1 SL2 SL3 SL4 SL5 SL6; do
        cmp -s "$1/CAVE.$extension" "$2/CAVE.$extension" || fail "$3: CAVE.$extension differs"
    done
}

# Whether the permission checks can run: root must become another user to be refused.
permission_checks() {
    if ((EUID != 0)); then
        as_nobody=
        return 0
    fi
    # The unprivileged user must also reach the programs (a build folder under a private
    # home folder would not do); $programs_under_test names them.
    # shellcheck disable=SC2016  # the inner shell expands them
    if setpriv "${nobody_ids[@]}" bash -c 'for path; do [[ -x "$path" ]] || exit 1; done' checks \
        "${programs_under_test[@]}" "$scratch" 2>/dev/null; then
        as_nobody=1
        return 0
    fi
    return 1
}

# A real terminal (tmux): terminal_begin starts each such section.
terminal_begin() {
    require_tool tmux
    # shellcheck source=../terminal/tmux_harness.sh disable=SC2154  # $here: set by the test script
    source "$here/../terminal/tmux_harness.sh"
    trap 'tmux_stop hostile >/dev/null 2>&1; remove_scratch_folder' EXIT
}
terminal_step() { tmux_wait_for hostile "$1" 30 >/dev/null 2>&1 || fail "terminal: \"$1\" did not show"; }
# terminal_compile SOURCE: starts sloom on it and answers C, Y, Y (display) and A.
terminal_compile() {
    (cd "$work" && tmux_start hostile 80 25 "$sloom" "$1")
    terminal_step "Color or Mono monitor (C/M)?"
    tmux_send hostile -l c
    terminal_step "Do you wish to COMPILE $1.ADV (Y/N)?"
    tmux_send hostile -l Y
    terminal_step "Do you wish to display source while compiling (Y/N)?"
    tmux_send hostile -l Y
    terminal_step "Enter drive name to compile to (A-F):"
    tmux_send hostile -l A
}
