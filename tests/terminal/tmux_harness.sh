#!/usr/bin/env bash
# Drives a program in a real terminal for tests: a detached tmux session on a private
# server, so that a test never touches the tmux of the person running it.
#
#   source tests/terminal/tmux_harness.sh
#   tmux_start demo 80 25 ./build/compiler/sloom CAVE
#   tmux_wait_for demo "Adventure compiler" 10 || exit 1
#   tmux_send demo Down Enter
#   tmux_capture demo > screen.txt
#   tmux_stop demo
#
# Keys for tmux_send are tmux key names (Up, S-Up, F1, Enter, Escape, BSpace, C-c) or
# literal text. A pane stays visible after its program ends, so its last screen can
# still be captured and its exit status read with tmux_exit_status.

# One server per sourcing shell; set TMUX_HARNESS_SOCKET beforehand to share one.
TMUX_HARNESS_SOCKET="${TMUX_HARNESS_SOCKET:-storyloom-test-$$-$RANDOM}"
TMUX_HARNESS_POLL_S=0.2
TMUX_HARNESS_DEFAULT_TIMEOUT_S=10

_tmux() {
    env -u TMUX -u LC_ALL LANG=C.UTF-8 tmux -L "$TMUX_HARNESS_SOCKET" "$@"
}

# tmux_start SESSION COLS ROWS COMMAND [ARGUMENT...]
tmux_start() {
    local session="$1" columns="$2" rows="$3"
    shift 3
    # A shell in the pane runs the program and notes its exit status in a file: tmux
    # itself sometimes leaves an ended program unreaped under load, and then never
    # learns its status.
    local status_file
    status_file="$(_tmux_status_file "$session")"
    rm -f "$status_file"
    local command
    command="env -u LC_ALL TERM=xterm-256color LANG=C.UTF-8 bash -c $(printf '%q' '"$@"; echo $? > "$0"') $(printf '%q ' "$status_file" "$@")"
    local config
    config="$(mktemp "${TMPDIR:-/tmp}/tmux-harness.XXXXXX")" || return 1
    # Only options this harness relies on; the user's ~/.tmux.conf is never read.
    printf '%s\n' 'set -g remain-on-exit on' 'set -g status off' 'set -g escape-time 0' > "$config"
    _tmux -f "$config" new-session -d -s "$session" -x "$columns" -y "$rows" "$command"
    local status=$?
    rm -f "$config"
    return $status
}

_tmux_status_file() {
    echo "${TMPDIR:-/tmp}/$TMUX_HARNESS_SOCKET-$1.status"
}

# tmux_send SESSION KEY...
tmux_send() {
    local session="$1"
    shift
    _tmux send-keys -t "$session" "$@"
}

# tmux_capture SESSION [capture-pane option...]: the visible pane as plain text
# (add -e to keep colours and attributes as escape sequences).
tmux_capture() {
    local session="$1"
    shift
    _tmux capture-pane -p -t "$session" "$@"
}

# tmux_wait_for SESSION TEXT [TIMEOUT_S]: waits until TEXT shows in the pane; on a
# timeout prints the pane to standard error and fails.
tmux_wait_for() {
    local session="$1" text="$2" timeout_s="${3:-$TMUX_HARNESS_DEFAULT_TIMEOUT_S}"
    local deadline=$((SECONDS + timeout_s))
    while ((SECONDS < deadline)); do
        if tmux_capture "$session" 2>/dev/null | grep -qF -- "$text"; then
            return 0
        fi
        sleep "$TMUX_HARNESS_POLL_S"
    done
    {
        echo "tmux_wait_for: \"$text\" did not show in session $session within ${timeout_s}s; the pane shows:"
        tmux_capture "$session" 2>&1 | sed 's/^/| /'
    } >&2
    return 1
}

# tmux_resize SESSION COLS ROWS
tmux_resize() {
    _tmux resize-window -t "$1" -x "$2" -y "$3"
}

# tmux_exit_status SESSION [TIMEOUT_S]: waits for the program to end and prints its
# exit status; fails when it is still running after the timeout.
tmux_exit_status() {
    local session="$1" timeout_s="${2:-$TMUX_HARNESS_DEFAULT_TIMEOUT_S}"
    local deadline=$((SECONDS + timeout_s))
    local status_file
    status_file="$(_tmux_status_file "$session")"
    while ((SECONDS < deadline)); do
        if [[ -s "$status_file" ]]; then
            cat "$status_file"
            return 0
        fi
        sleep "$TMUX_HARNESS_POLL_S"
    done
    echo "tmux_exit_status: the program in session $session is still running after ${timeout_s}s" >&2
    return 1
}

# tmux_stop SESSION: ends the session, and the private server with its last session.
tmux_stop() {
    _tmux kill-session -t "$1" 2>/dev/null
    rm -f "$(_tmux_status_file "$1")"
    if ! _tmux list-sessions >/dev/null 2>&1; then
        _tmux kill-server 2>/dev/null
        # tmux leaves its socket behind.
        rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$TMUX_HARNESS_SOCKET"
    fi
    return 0
}

# tmux_test_begin SESSION: for a test script: the session's name in $session, a fresh
# working folder in $work (the current directory from here on), both removed when the
# script ends, and tmux_fail MESSAGE, which shows the pane and ends the test.
tmux_test_begin() {
    session="$1"
    work="$(mktemp -d "${TMPDIR:-/tmp}/$session-terminal.XXXXXX")"
    trap '_tmux_test_end' EXIT
    cd "$work"
}

_tmux_test_end() {
    set +e
    tmux_stop "$session"
    rm -rf "$work"
}

tmux_fail() {
    echo "FAIL: $*" >&2
    echo "the pane shows:" >&2
    tmux_capture "$session" 2>&1 | sed 's/^/| /' >&2 || true
    exit 1
}
