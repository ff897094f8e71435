#pragma once
// The answer key: one key for a Y/N question or a one-letter choice.
#include <cstdint>

#include "platform/console.h"

namespace sldraw {

inline constexpr std::uint8_t enter_key = 13;
// The answer that confirms a Y/N question; every other key refuses.
inline constexpr std::uint8_t yes_answer = 'Y';

// Waits for a key and returns ENTER, or a character from the blank to "z" with small
// letters made capitals. Every other key (control characters, codes above "z", keys
// without a character) beeps and is waited for again. Shows nothing.
std::uint8_t answer_key(platform::Console& console);

}  // namespace sldraw
