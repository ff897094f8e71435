#pragma once
// A face for tests and automation: keys come from a script, nothing is shown while the
// program runs, and the final screen can be dumped.
#include <cstddef>
#include <vector>

#include "platform/backend.h"
#include "platform/backends/key_script.h"
#include "platform/backends/terminal_signals.h"

namespace platform {

class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(std::vector<ScriptedKey> script) : script_(std::move(script)) {}

    void present(const Display&) override {}
    // A program that waits when the script is used up ends with exit status 3. A poll
    // made while working sees only keys marked as typed ahead.
    std::optional<Key> next_key(std::optional<std::chrono::milliseconds> timeout, bool working) override;
    void beep() override {}
    void sound(int, std::chrono::milliseconds) override {}
    bool attended() const override { return false; }

private:
    std::vector<ScriptedKey> script_;
    std::size_t next_ = 0;
};

// A face for batch builds: no keys at all; a program that waits for one ends with status 2.
// Ctrl-C, SIGTERM and SIGHUP end the program as in a terminal, at its next look at the
// keyboard or the screen (once a source line, at most a frame apart), with its files
// closed and status 128 + the signal's number.
class BatchBackend : public Backend {
public:
    BatchBackend() : signals_(InterruptedCalls::cut_short) {}
    void present(const Display&) override;
    std::optional<Key> next_key(std::optional<std::chrono::milliseconds> timeout, bool working) override;
    void beep() override {}
    void sound(int, std::chrono::milliseconds) override {}
    bool attended() const override { return false; }

private:
    void throw_if_interrupted();
    TerminalSignals signals_;
};

}  // namespace platform
