/*
 * Installs handlers for the ending signals and, on request, SIGWINCH. Each handler only records
 * the signal in a sig_atomic_t flag and writes one byte to a non-blocking pipe, so that a wait on
 * the pipe's read end wakes. Ordinary code then calls drain to empty the pipe, and
 * take_ending_signal or take_resize to read and clear the flags. The constructor throws while a
 * pipe is already open, so only one instance uses the static state; the destructor restores the
 * saved actions and closes both ends, which allows a new instance.
 */
#include "platform/backends/terminal_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

// A signal handler can reach nothing but static storage, so the state the handlers
// share with the backend lives here; there is one terminal per process.
volatile std::sig_atomic_t ending_signal = 0;
// Set by on_resize and cleared only by take_resize, so several resizes between two takes count as
// one.
volatile std::sig_atomic_t resized = 0;
// -1 while no instance exists; the constructor tests this end to refuse a second instance.
int wake_read_end = -1;
int wake_write_end = -1;

constexpr int ending_signals[] = {SIGINT, SIGTERM, SIGHUP};
// Filled in the order of ending_signals, so index i in both arrays refers to the same signal.
struct sigaction previous_ending_actions[std::size(ending_signals)];
struct sigaction previous_resize_action;
bool resize_watched = false;

void wake() {
    // The write may change errno, and the code the signal interrupted may be about to read it, so
    // the handler puts it back.
    const int saved_errno = errno;
    const char byte = 0;
    // The pipe does not block: when it is full, a wake-up is pending anyway.
    [[maybe_unused]] auto written = ::write(wake_write_end, &byte, 1);
    errno = saved_errno;
}

extern "C" void on_ending_signal(int signal_number) {
    // When several ending signals arrive before take_ending_signal, only the last one is kept.
    ending_signal = signal_number;
    wake();
}

extern "C" void on_resize(int signal_number, siginfo_t* info, void* context) {
    // Curses learns of the new size through its own handler, which stays in charge.
    const auto& previous = previous_resize_action;
    // SA_SIGINFO tells which member of the saved action holds the handler; SIG_DFL and SIG_IGN are
    // not functions, so they are not called.
    if (previous.sa_flags & SA_SIGINFO) {
        if (previous.sa_sigaction) previous.sa_sigaction(signal_number, info, context);
    } else if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN) {
        previous.sa_handler(signal_number);
    }
    resized = 1;
    wake();
}

// With a non-blocking write end, a handler never stalls. With a non-blocking read end, drain's
// loop stops once the pipe is empty. FD_CLOEXEC keeps programs started by exec from inheriting
// either end.
void make_non_blocking(int descriptor) {
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) | O_NONBLOCK);
    ::fcntl(descriptor, F_SETFD, FD_CLOEXEC);
}

}  // namespace

TerminalSignals::TerminalSignals(InterruptedCalls calls) {
    if (wake_read_end != -1) throw std::runtime_error("a terminal interface is running already");
    int ends[2];
    if (::pipe(ends) != 0) {
        throw std::runtime_error(std::string("cannot make a pipe for signals: ") + std::strerror(errno));
    }
    make_non_blocking(ends[0]);
    make_non_blocking(ends[1]);
    wake_read_end = ends[0];
    wake_write_end = ends[1];
    // Cleared so that no note left behind by an earlier instance is reported.
    ending_signal = 0;
    resized = 0;

    struct sigaction action {};
    action.sa_handler = on_ending_signal;
    // Without SA_RESTART, a call that a caught signal interrupts fails with EINTR instead of
    // carrying on.
    action.sa_flags = calls == InterruptedCalls::restarted ? SA_RESTART : 0;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(ending_signals); ++i) {
        ::sigaction(ending_signals[i], &action, &previous_ending_actions[i]);
        // A signal ignored by whoever started the program (nohup, a background job of a
        // shell) stays ignored.
        if (previous_ending_actions[i].sa_handler == SIG_IGN)
            ::sigaction(ending_signals[i], &previous_ending_actions[i], nullptr);
    }
}

TerminalSignals::~TerminalSignals() {
    if (resize_watched) {
        ::sigaction(SIGWINCH, &previous_resize_action, nullptr);
        resize_watched = false;
    }
    for (std::size_t i = 0; i < std::size(ending_signals); ++i) {
        ::sigaction(ending_signals[i], &previous_ending_actions[i], nullptr);
    }
    ::close(wake_read_end);
    ::close(wake_write_end);
    // Back to -1, so that a later constructor may run again.
    wake_read_end = wake_write_end = -1;
}

void TerminalSignals::watch_resizes() {
    struct sigaction action {};
    action.sa_sigaction = on_resize;
    action.sa_flags = SA_SIGINFO | SA_RESTART;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGWINCH, &action, &previous_resize_action);
    resize_watched = true;
}

int TerminalSignals::wake_descriptor() const { return wake_read_end; }

void TerminalSignals::drain() {
    char bytes[64];
    // Loops until read returns 0 or -1; with the non-blocking end, an empty pipe ends the loop at
    // once.
    while (::read(wake_read_end, bytes, sizeof bytes) > 0) {
    }
}

int TerminalSignals::take_ending_signal() {
    // Resets the flag after reading it, so each caught signal is reported once.
    const int caught = ending_signal;
    ending_signal = 0;
    return caught;
}

bool TerminalSignals::take_resize() {
    const bool caught = resized != 0;
    resized = 0;
    return caught;
}

int exit_status_for_signal(int signal_number) {
    constexpr int shell_signal_base = 128;
    // SIGTERM, number 15, gives 143.
    return shell_signal_base + signal_number;
}

ProgramEnd interrupted_by(int signal_number) {
    static constexpr const char* interrupted_reason = "interrupted";
    return ProgramEnd{exit_status_for_signal(signal_number), interrupted_reason};
}

}  // namespace platform
