#pragma once
// The signals that reach a program shown in a terminal (or running a batch build):
// Ctrl-C, SIGTERM and SIGHUP end it, a window size change repaints it. The handlers only
// take note and wake the key wait through a pipe; the backend acts on the note at its next
// call, from ordinary code, so that the stack unwinds and every file is closed.
#include <csignal>

#include "platform/program_end.h"

namespace platform {

// What a system call that a caught signal interrupts does: carries on (a terminal, where
// only the key wait should notice), or returns at once (a batch build, whose output may
// wait on a pipe that nobody reads: the signal must still end it).
enum class InterruptedCalls { restarted, cut_short };

class TerminalSignals {
public:
    // Catches SIGINT, SIGTERM and SIGHUP, except those ignored already when the program
    // started. Throws std::runtime_error when the wake-up pipe cannot be made, or when
    // another instance is watching already.
    explicit TerminalSignals(InterruptedCalls calls = InterruptedCalls::restarted);
    // Puts back the handlers that were there before, curses' own among them.
    ~TerminalSignals();
    TerminalSignals(const TerminalSignals&) = delete;
    TerminalSignals& operator=(const TerminalSignals&) = delete;

    // Catches SIGWINCH on top of curses' handler (which must be in place already), so
    // that a resize also wakes the key wait.
    void watch_resizes();

    // The descriptor to wait on beside the keyboard; readable after any caught signal.
    int wake_descriptor() const;
    // Empties the pipe after a wake-up.
    void drain();

    // The ending signal caught since the last call (SIGINT, SIGTERM, SIGHUP), or 0.
    int take_ending_signal();
    // Whether the window size changed since the last call.
    bool take_resize();
};

// The exit status of a program ended by `signal_number`: 128 plus the number, as shells
// report it (130 for Ctrl-C).
int exit_status_for_signal(int signal_number);

// The end of a program that an ending signal interrupted.
ProgramEnd interrupted_by(int signal_number);

}  // namespace platform
