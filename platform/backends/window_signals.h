#pragma once
// Ctrl-C, SIGTERM and SIGHUP for a program shown in a window. The handlers only note the
// first ending signal; the backend looks at the note between its waits for events and
// unwinds the program from ordinary code, so that every file is closed. A signal the
// program was started with ignored (a background job's Ctrl-C, nohup's SIGHUP) stays
// ignored.
namespace platform {

class WindowSignals {
public:
    WindowSignals();
    // Puts back the handlers that were there before.
    ~WindowSignals();
    WindowSignals(const WindowSignals&) = delete;
    WindowSignals& operator=(const WindowSignals&) = delete;

    // The ending signal caught first (SIGINT, SIGTERM, SIGHUP), or 0.
    int ending_signal() const;
};

}  // namespace platform
