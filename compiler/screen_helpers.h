#pragma once
// The helpers every screen of the compiler is built from: the centred line, the framed
// box, key presses read whole, the single-key answer and capital folding.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/console.h"

namespace sloom {

enum class BoxStyle : int { double_line = 1, single_line = 2, shaded = 3, solid = 4 };

// A typed character made a capital: every code above "Z" lowered by 32, so that small
// letters become capitals and "[" becomes ";" ("_" becomes "?").
char fold_capital(char c);
std::string fold_capitals(std::string_view text);
// Letters alone made capitals, as the command line reaches the program.
std::string letters_in_capitals(std::string_view text);

// Prints `text` on `row` from column 40 - length/2 (halves to even); no line end.
void centred_line(platform::Console& console, int row, std::string_view text);

// The frame of a rectangle whose corners are both included; the inside is not touched.
// A style number outside 1-3 draws the solid frame.
void framed_box(platform::Console& console, int top, int left, int bottom, int right, int style);

// One key press. A key without a character (code 0 and a scan code) is taken whole and
// returned as 0, so that its scan code is never read as a character of its own.
char read_key_press(platform::Console& console);
// The same, waiting for nothing: the key typed ahead, if any.
std::optional<char> poll_key_press(platform::Console& console);
// The same, waiting up to one frame (for loops that idle).
std::optional<char> poll_key_press_waiting(platform::Console& console);
// True when the stop key, S or s, was typed since the last look; any other key typed
// meanwhile is dropped. Never waits.
bool stop_key_pressed(platform::Console& console);

// Reads keys until one is Enter; every other key beeps.
void wait_for_enter(platform::Console& console);

// Reads a key and returns it folded to a capital; keys outside blank..."Z" other than
// Enter beep and are read again. Enter comes back as a carriage return, which callers
// take as a refusal to answer. A key without a character is refused as a whole.
char single_key_answer(platform::Console& console);

}  // namespace sloom
