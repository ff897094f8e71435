#pragma once
// Ctrl-C, SIGTERM and SIGHUP for a program shown in a window. SDL turns SIGINT and
// SIGTERM into a quit event, which is what ends its wait for events; these handlers note
// which signal came first (for the exit status) and hand every ending signal, SIGHUP too,
// to SDL's handler so that the wait ends. The backend then unwinds the program from
// ordinary code, so that every file is closed.
namespace platform {

class WindowSignals {
public:
    // Call after SDL_Init, which puts SDL's handlers in place.
    WindowSignals();
    // Puts back the handlers that were there before.
    ~WindowSignals();
    WindowSignals(const WindowSignals&) = delete;
    WindowSignals& operator=(const WindowSignals&) = delete;

    // The ending signal caught first (SIGINT, SIGTERM, SIGHUP), or 0.
    int ending_signal() const;
};

}  // namespace platform
