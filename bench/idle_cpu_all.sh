#!/usr/bin/env bash
# Idle processor use at every place where sloom and sltabs wait for a key, in one run:
# each place is reached in a real terminal (tmux, 80x25) and measured by idle_cpu.sh.
#
#   bench/idle_cpu_all.sh [BUILD_DIR] [SECONDS]
#
# Prints a Markdown table (place, share of one core) and ends with status 1 when any
# place takes 2% or more. SECONDS is the sampling time of each place (default 5).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
seconds="${2:-5}"
sloom="$build/compiler/sloom"
sltabs="$build/tabconv/sltabs"
limit_percent=2

work="$(mktemp -d "${TMPDIR:-/tmp}/idle-bench.XXXXXX")"
trap 'rm -rf "$work"' EXIT
cd "$work"
# Sources that reach each screen: a good one, and one for each kind of source error wait.
printf '>REMAR\r\nA small cave.\r\n<\r\n>DONE!\r\n' > GOOD.ADV
printf '>BOGUS\r\n>DONE!\r\n' > BADHEAD.ADV                    # any key
printf '>COMND\r\nFOO BAR\r\nDO\r\n<\r\n>DONE!\r\n' > NOWORD.ADV  # the restart prompt (a typed line)
printf '>INCLU\r\nMISSING.INC\r\n>DONE!\r\n' > NOINC.ADV        # Enter only
printf '>INCLU\r\nLOOP.INC\r\n>DONE!\r\n' > LOOP.ADV            # a single key answer
printf '>INCLU\r\nLOOP.INC\r\n' > LOOP.INC
printf 'a\tb\r\n' > TABS.ADV

# The dialog of a compile up to the drive answer, for a source named on the command line.
to_compile=(--wait-for "(C/M)?" --send C --wait-for "(Y/N)?" --send Y
            --wait-for "display source while compiling (Y/N)?" --send N
            --wait-for "Enter drive name to compile to (A-F):")

failed=0
echo "| program, where it waits | share of one core |"
echo "| --- | --- |"
place() {  # place DESCRIPTION STEP... -- COMMAND...
    local description="$1"
    shift
    local result percent
    result="$("$here/idle_cpu.sh" --seconds "$seconds" "$@" 2>&1 | tail -n 1)"
    percent="$(sed -n 's/.*waiting: \([0-9.]*\)%.*/\1/p' <<< "$result")"
    if [[ -z "$percent" ]]; then
        echo "| $description | not reached: $result |"
        failed=1
        return
    fi
    echo "| $description | $percent% |"
    awk -v p="$percent" -v l="$limit_percent" 'BEGIN { exit !(p >= l) }' && failed=1
    return 0
}

place "sloom, monitor question" --wait-for "(C/M)?" -- "$sloom"
place "sloom, file name prompt" --wait-for "(C/M)?" --send C --wait-for "Enter filename to compile:" -- "$sloom"
place "sloom, file not found notice" --wait-for "(C/M)?" --send C --wait-for "Enter filename to compile:" \
    --send NOTHERE --send Enter --wait-for "Press ENTER to continue." -- "$sloom"
place "sloom, compile question" --wait-for "(C/M)?" --send C --wait-for "(Y/N)?" -- "$sloom" good
place "sloom, display question" --wait-for "(C/M)?" --send C --wait-for "(Y/N)?" --send Y \
    --wait-for "display source while compiling (Y/N)?" -- "$sloom" good
place "sloom, drive question" "${to_compile[@]}" -- "$sloom" good
place "sloom, totals screen" "${to_compile[@]}" --send A --wait-for "Compilation finished.  Press ENTER." \
    -- "$sloom" good
place "sloom, start screen (logo changing a few times a second)" "${to_compile[@]}" --send A \
    --wait-for "Compilation finished.  Press ENTER." --send Enter --wait-for "Q-quit" -- "$sloom" good
place "sloom, source error: bad heading (any key)" "${to_compile[@]}" --send A \
    --wait-for "PRESS ENTER TO CONTINUE." -- "$sloom" badhead
place "sloom, source error: word not in list (restart prompt)" "${to_compile[@]}" --send A \
    --wait-for "PRESS ENTER TO RESTART STORYLOOM." -- "$sloom" noword
place "sloom, source error: include file missing (Enter only)" "${to_compile[@]}" --send A \
    --wait-for "Press ENTER to exit compilation." -- "$sloom" noinc
place "sloom, source error: include read again (single key)" "${to_compile[@]}" --send A \
    --wait-for "WOULD BE READ AGAIN WITHOUT END." -- "$sloom" loop
place "sloom, run-time error notice" "${to_compile[@]}" --send B --wait-for ". Press ENTER." \
    -- "$sloom" --drive=B=/nonexistent good
place "sloom, run-time error report" "${to_compile[@]}" --send B --wait-for ". Press ENTER." --send Enter \
    --wait-for "PRESS ENTER TO EXIT PROGRAM." -- "$sloom" --drive=B=/nonexistent good
place "sltabs, file name prompt" --wait-for "Enter name of your adventure file" -- "$sltabs"
place "sltabs, tab width prompt" --wait-for "Enter name of your adventure file" --send tabs.adv --send Enter \
    --wait-for "How many spaces does your tab key skip?" -- "$sltabs"
exit "$failed"
