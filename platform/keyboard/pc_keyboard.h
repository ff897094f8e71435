#pragma once
// The PC keyboard as one table: for every key, by its scan code, what it delivers alone
// and with Shift, Ctrl or Alt held. Key scripts, the terminal and the window all turn
// what they receive into a scan code and the modifiers held, and ask this table, so a
// key means the same whichever face delivers it.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/keyboard/key.h"

namespace platform {

struct Modifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool num_lock = false;
};

struct PcKey {
    std::uint8_t scan;
    std::string_view name;  // as a key script names it ({UP}); empty when a script types it as a character
    std::optional<Key> normal;
    std::optional<Key> shifted;
    std::optional<Key> ctrl;
    std::optional<Key> alt;
    // A key of the numeric keypad: with Shift or NumLock (one of them, not both) it gives
    // its digit instead of its navigation key, which is how programs tell a fast cursor
    // move from a slow one.
    std::optional<Key> keypad_digit;
};

std::span<const PcKey> pc_keys();
const PcKey* pc_key_by_scan(std::uint8_t scan);
const PcKey* pc_key_by_name(std::string_view name);

// What the key delivers with those modifiers held (Ctrl before Alt before Shift, as the
// BIOS decides); nothing for combinations a PC keyboard ignores.
std::optional<Key> pc_key_press(std::uint8_t scan, Modifiers modifiers);

namespace scan_codes {
inline constexpr std::uint8_t escape = 1;
inline constexpr std::uint8_t backspace = 14;
inline constexpr std::uint8_t tab = 15;
inline constexpr std::uint8_t enter = 28;
inline constexpr std::uint8_t space = 57;
inline constexpr std::uint8_t f1 = 59;   // F1-F10 are 59-68
inline constexpr std::uint8_t f11 = 87;
inline constexpr std::uint8_t f12 = 88;
inline constexpr std::uint8_t keypad_home = 71;
inline constexpr std::uint8_t keypad_up = 72;
inline constexpr std::uint8_t keypad_page_up = 73;
inline constexpr std::uint8_t keypad_minus = 74;
inline constexpr std::uint8_t keypad_left = 75;
inline constexpr std::uint8_t keypad_centre = 76;
inline constexpr std::uint8_t keypad_right = 77;
inline constexpr std::uint8_t keypad_plus = 78;
inline constexpr std::uint8_t keypad_end = 79;
inline constexpr std::uint8_t keypad_down = 80;
inline constexpr std::uint8_t keypad_page_down = 81;
inline constexpr std::uint8_t keypad_insert = 82;
inline constexpr std::uint8_t keypad_delete = 83;
inline constexpr std::uint8_t keypad_multiply = 55;
}  // namespace scan_codes

}  // namespace platform
