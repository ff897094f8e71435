#pragma once
// What the window's keyboard events mean to the emulated PC. SDL reports each key press
// by its place on the keyboard (scancode) and its meaning in the person's layout
// (keycode), and what it types separately, as text. Keys that type a character come
// through the text, so that every layout types what its keys show; all other keys (and
// keys held with Ctrl or Alt, which type nothing) go through the one PC key table by
// scan code.
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/keyboard/key.h"
#include "platform/keyboard/pc_keyboard.h"

namespace platform {

// What one key press in the window amounts to.
struct WindowKeyOutcome {
    enum class Kind {
        nothing,             // a key the PC lacks, or a modifier on its own
        key,                 // deliver `key`; drop the text this press may also produce
        text,                // the text this press produces is what it types
        interrupt,           // Ctrl-C or Ctrl-Break: the program ends, as in the terminal
        toggle_full_screen,  // Alt+Enter: the window's business, not the program's
    };
    Kind kind = Kind::nothing;
    Key key{};
    bool operator==(const WindowKeyOutcome&) const = default;
};

// How a key press is held: SDL's modifier bits (KMOD_...), and whether the layout uses
// the right Alt key as AltGr, to type characters rather than Alt combinations.
struct WindowKeyState {
    std::uint16_t modifiers = 0;
    bool right_alt_is_altgr = false;
};

// The PC scan code of the key at SDL's `scancode`, if the PC keyboard has that key.
std::optional<std::uint8_t> pc_scan_of(SDL_Scancode scancode);

// What pressing the key (`scancode` in place, `keycode` in the layout) means.
WindowKeyOutcome window_key_outcome(SDL_Scancode scancode, SDL_Keycode keycode, WindowKeyState state);

// The PC keys that typed text (UTF-8, as SDL hands it over) stands for: each character
// as its code page 437 byte; characters code page 437 lacks are dropped.
std::vector<Key> keys_from_text(std::string_view utf8);

}  // namespace platform
