#pragma once
// Key presses read whole: a key without a character arrives from the console as code 0
// followed by its scan code, and the editor always takes both together.
#include <chrono>
#include <cstdint>
#include <optional>

#include "platform/console.h"

namespace sldraw {

struct KeyPress {
    bool extended = false;  // a key without a character; `code` is then its scan code
    std::uint8_t code = 0;
};

// Waits for a key.
KeyPress read_key_press(platform::Console& console);
// Waits up to one frame for a key (for loops that idle, such as the blinking cursor).
std::optional<KeyPress> poll_key_press_waiting(platform::Console& console);
// Waits up to `up_to` for a key (for loops that pace their own work, such as the spray).
std::optional<KeyPress> poll_key_press_waiting(platform::Console& console, std::chrono::milliseconds up_to);

// ESC, the key that ends freehand drawing and the spray.
bool is_escape(const KeyPress& key);

// Small letters made capitals; every other code unchanged.
std::uint8_t capital_of(std::uint8_t code);

}  // namespace sldraw
