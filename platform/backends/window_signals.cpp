/*
 * Catches SIGINT, SIGTERM and SIGHUP with a handler that only records the first signal number in a
 * static flag, which ending_signal reads. The constructor saves each previous action and installs
 * the handler only where the signal was not ignored. The destructor restores every saved action.
 * The flag and the saved actions are shared by all instances.
 */
#include "platform/backends/window_signals.h"

#include <csignal>
#include <iterator>

namespace platform {
namespace {

// A signal handler reaches nothing but static storage; one window per process.
volatile std::sig_atomic_t first_ending_signal = 0;

constexpr int ending_signals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction previous_actions[std::size(ending_signals)];

extern "C" void on_window_ending_signal(int signal_number) {
    // Keeps the first signal; later ones never overwrite it. The handler only touches a volatile
    // sig_atomic_t.
    if (first_ending_signal == 0) first_ending_signal = signal_number;
}

// An SA_SIGINFO handler lives in sa_sigaction, so sa_handler is read only when that flag is clear.
bool ignored(const struct sigaction& action) {
    return (action.sa_flags & SA_SIGINFO) == 0 && action.sa_handler == SIG_IGN;
}

}  // namespace

WindowSignals::WindowSignals() {
    // Forgets a signal noted before this instance existed.
    first_ending_signal = 0;
    struct sigaction action {};
    action.sa_handler = on_window_ending_signal;
    // SA_RESTART makes system calls interrupted by the signal resume instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(ending_signals); ++i) {
        ::sigaction(ending_signals[i], nullptr, &previous_actions[i]);
        // An ignored signal keeps SIG_IGN; restoring its saved action later changes nothing.
        if (!ignored(previous_actions[i])) ::sigaction(ending_signals[i], &action, nullptr);
    }
}

WindowSignals::~WindowSignals() {
    for (std::size_t i = 0; i < std::size(ending_signals); ++i) {
        ::sigaction(ending_signals[i], &previous_actions[i], nullptr);
    }
}

int WindowSignals::ending_signal() const { return first_ending_signal; }

}  // namespace platform
