/*
 * Turns the console's raw key codes into whole key presses, joining the 0 prefix of a key without
 * a character to the scan code after it. Provides blocking and polling reads, plus ESC detection
 * and capitalisation.
 */
#include "editor/keyboard.h"

#include "platform/keyboard/key.h"

namespace sldraw {

namespace {
KeyPress whole(platform::Console& console, std::uint8_t code) {
    // The scan code is read with a blocking read_key even when the first code came from a poll, so
    // a poll that sees 0 also waits for the code after it.
    if (code == 0) return KeyPress{true, console.read_key()};
    return KeyPress{false, code};
}
}  // namespace

KeyPress read_key_press(platform::Console& console) { return whole(console, console.read_key()); }

std::optional<KeyPress> poll_key_press_waiting(platform::Console& console) {
    const auto code = console.poll_key_waiting();
    if (!code) return std::nullopt;
    return whole(console, *code);
}

std::optional<KeyPress> poll_key_press_waiting(platform::Console& console, std::chrono::milliseconds up_to) {
    const auto code = console.poll_key_waiting(up_to);
    if (!code) return std::nullopt;
    return whole(console, *code);
}

// An extended key whose scan code equals ESC's value is not taken as ESC.
bool is_escape(const KeyPress& key) { return !key.extended && key.code == platform::keys::escape; }

// Only 'a' to 'z' change, for example 'q' becomes 'Q'.
std::uint8_t capital_of(std::uint8_t code) {
    return code >= 'a' && code <= 'z' ? static_cast<std::uint8_t>(code - 'a' + 'A') : code;
}

}  // namespace sldraw
