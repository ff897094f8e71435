#include "editor/blinking_wait.h"

#include <chrono>

namespace sldraw {

namespace {
// A waiting poll idles about 55 ms, so the blink turns every second frame: slow enough to
// be seen, fast enough that the cursor is found at once.
constexpr std::chrono::milliseconds toggle_interval_ms{100};
}  // namespace

KeyPress wait_blinking(platform::Console& console, const std::function<void()>& toggle) {
    using Clock = std::chrono::steady_clock;
    // The first turn comes after the first frame without a key, so a key that is already
    // there finds the screen untouched.
    auto last_toggle = Clock::now() - toggle_interval_ms;
    for (;;) {
        if (const auto key = poll_key_press_waiting(console)) return *key;
        const auto now = Clock::now();
        if (now - last_toggle >= toggle_interval_ms) {
            toggle();
            last_toggle = now;
        }
    }
}

}  // namespace sldraw
