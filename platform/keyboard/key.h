#pragma once
// A key as the PC keyboard delivers it: a character, or an extended key (code 0 followed
// by the key's scan code).
#include <cstdint>

namespace platform {

struct Key {
    std::uint8_t code = 0;  // the character; 0 for an extended key
    std::uint8_t scan = 0;  // the scan code of an extended key
    bool extended() const { return code == 0; }
    bool operator==(const Key&) const = default;
};

namespace keys {
inline constexpr std::uint8_t backspace = 8;
inline constexpr std::uint8_t tab = 9;
inline constexpr std::uint8_t enter = 13;
inline constexpr std::uint8_t escape = 27;
// Scan codes of the extended keys.
inline constexpr std::uint8_t f1 = 59;   // F1-F10 are 59-68
inline constexpr int function_keys = 10;
inline constexpr std::uint8_t home = 71;
inline constexpr std::uint8_t up = 72;
inline constexpr std::uint8_t page_up = 73;
inline constexpr std::uint8_t left = 75;
inline constexpr std::uint8_t right = 77;
inline constexpr std::uint8_t end = 79;
inline constexpr std::uint8_t down = 80;
inline constexpr std::uint8_t page_down = 81;
inline constexpr std::uint8_t insert = 82;
inline constexpr std::uint8_t del = 83;

inline constexpr Key character(std::uint8_t c) { return Key{c, 0}; }
inline constexpr Key extended(std::uint8_t scan) { return Key{0, scan}; }
// F1 to F10 by their number.
inline constexpr Key function_key(int number) { return extended(static_cast<std::uint8_t>(f1 + number - 1)); }
}  // namespace keys

}  // namespace platform
