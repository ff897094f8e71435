#pragma once
// How the keys a terminal reports become the keys a PC keyboard delivers.
#include <optional>

#include "platform/keyboard/key.h"

namespace platform {

// Ctrl-C: when the terminal hands it over as a character instead of raising SIGINT,
// it still ends the program.
inline constexpr char32_t interrupt_character = 3;

// A key that curses reports by its key code (KEY_UP, KEY_F(1), ...); nothing for keys
// a PC keyboard has no counterpart for.
std::optional<Key> key_from_terminal_code(int code);

// A typed character: the control keys by their PC codes, other characters as their
// code page 437 byte; nothing for characters that code page 437 lacks.
std::optional<Key> key_from_character(char32_t character);

// Teaches curses the sequences that common terminals send but their terminfo entry may
// not list (a TERM that names another terminal than the one in use, as inside tmux or
// screen). Call once the terminal is set up with its keypad on.
void define_common_key_sequences();

}  // namespace platform
