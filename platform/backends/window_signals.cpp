#include "platform/backends/window_signals.h"

#include <csignal>
#include <iterator>

namespace platform {
namespace {

// A signal handler reaches nothing but static storage; one window per process.
volatile std::sig_atomic_t first_ending_signal = 0;
using Handler = void (*)(int);
Handler sdl_quit_handler = nullptr;

constexpr int ending_signals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction previous_actions[std::size(ending_signals)];

bool is_function(Handler handler) { return handler != SIG_DFL && handler != SIG_IGN && handler != nullptr; }

extern "C" void on_window_ending_signal(int signal_number) {
    if (first_ending_signal == 0) first_ending_signal = signal_number;
    // SDL's handler puts itself back for the signal it is handed, so later signals go
    // to SDL directly; the first is noted already.
    if (sdl_quit_handler != nullptr) sdl_quit_handler(SIGINT);
}

}  // namespace

WindowSignals::WindowSignals() {
    first_ending_signal = 0;
    struct sigaction current {};
    ::sigaction(SIGINT, nullptr, &current);
    const bool sdl_handles_interrupts = (current.sa_flags & SA_SIGINFO) == 0 && is_function(current.sa_handler);
    sdl_quit_handler = sdl_handles_interrupts ? current.sa_handler : nullptr;

    struct sigaction action {};
    action.sa_handler = on_window_ending_signal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(ending_signals); ++i) {
        ::sigaction(ending_signals[i], &action, &previous_actions[i]);
    }
}

WindowSignals::~WindowSignals() {
    for (std::size_t i = 0; i < std::size(ending_signals); ++i) {
        ::sigaction(ending_signals[i], &previous_actions[i], nullptr);
    }
    sdl_quit_handler = nullptr;
}

int WindowSignals::ending_signal() const { return first_ending_signal; }

}  // namespace platform
