/*
 * Two backends without a person at the keyboard: HeadlessBackend hands out its script in order
 * through next_, while BatchBackend has no keys and ends the program at any real wait. Both ignore
 * the timeout.
 */
#include "platform/backends/headless_backend.h"

#include "platform/program_end.h"

namespace platform {

namespace {
constexpr int batch_waited_status = 2;
}

std::optional<Key> HeadlessBackend::next_key(std::optional<std::chrono::milliseconds>, bool working) {
    if (working) {
        // A poll takes only the very next key and only if it is marked ahead, so an unmarked key
        // holds back every later ahead key until a real wait consumes it.
        if (next_ < script_.size() && script_[next_].ahead) return script_[next_++].key;
        return std::nullopt;
    }
    if (next_ >= script_.size()) throw ProgramEnd{exit_status::script_used_up, "script used up"};
    return script_[next_++].key;
}

void BatchBackend::throw_if_interrupted() {
    if (const int signal_number = signals_.take_ending_signal()) throw interrupted_by(signal_number);
}

void BatchBackend::present(const Display&) { throw_if_interrupted(); }

std::optional<Key> BatchBackend::next_key(std::optional<std::chrono::milliseconds>, bool working) {
    throw_if_interrupted();
    if (working) return std::nullopt;
    throw ProgramEnd{batch_waited_status, "a key was waited for in batch mode"};
}

}  // namespace platform
