# shellcheck shell=bash
# The processor time of a process, for the idle benchmarks (sourced).

# cpu_ns PID: the process's processor time in nanoseconds, from /proc/PID/schedstat where
# the kernel keeps it (to the nanosecond), else from utime + stime in /proc/PID/stat
# (clock ticks).
cpu_ns() {
    local pid="$1" on_cpu stat fields
    if read -r on_cpu _ 2>/dev/null < "/proc/$pid/schedstat"; then
        echo "$on_cpu"
        return
    fi
    stat="$(< "/proc/$pid/stat")"
    # The fields after the command name, which may itself hold blanks and parentheses.
    read -r -a fields <<< "${stat##*) }"
    echo $(((fields[11] + fields[12]) * 1000000000 / $(getconf CLK_TCK)))  # utime and stime
}

# core_shares SECONDS PID...: each process's share of one core over SECONDS, in percent
# with two decimals, one a line.
core_shares() {
    local seconds="$1" pid
    shift
    local -a begin_ns=()
    for pid in "$@"; do begin_ns+=("$(cpu_ns "$pid")"); done
    local start_time end_time
    start_time="$(date +%s.%N)"
    sleep "$seconds"
    end_time="$(date +%s.%N)"
    local i=0
    for pid in "$@"; do
        awk -v ns=$(($(cpu_ns "$pid") - begin_ns[i])) -v t0="$start_time" -v t1="$end_time" \
            'BEGIN { printf "%.2f\n", 100 * ns / 1e9 / (t1 - t0) }'
        i=$((i + 1))
    done
}
