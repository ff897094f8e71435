#pragma once
// Moving the cursor: the extended-key translation, the direction digits laid out as on the
// numeric keypad ("7" up and left ... "3" down and right), and the inside of the frame
// that every move stays in.
#include <cstdint>
#include <optional>

#include "editor/editor_state.h"
#include "editor/keyboard.h"

namespace sldraw {

// A key reduced to one character: a key without a character becomes its scan code, and
// the navigation keys among those become direction digits (Home "7", Up "8", PgUp "9",
// Left "4", Right "6", End "1", Down "2", PgDn "3"). F1 so becomes ";", Insert "R".
std::uint8_t translated(const KeyPress& key);

struct Direction {
    int dx;
    int dy;  // y grows downwards
};

// The direction of a direction digit; none for "0", "5" and every other key.
std::optional<Direction> direction_of(std::uint8_t code);

// The positions the cursor may take, ends included.
struct Bounds {
    int left, right, top, bottom;
};

// The inside of the frame in the drawing coordinates of the graphic modes, and in the
// columns and rows of character mode.
inline constexpr Bounds graphic_drawing_area{331, 629, 2, 174};
inline constexpr Bounds character_drawing_area{42, 79, 2, 12};

inline constexpr Bounds drawing_area(Mode mode) {
    return is_graphic(mode) ? graphic_drawing_area : character_drawing_area;
}

// The position `step` units away in `direction`, when every coordinate the move changes
// stays within `bounds`; none otherwise (a diagonal needs both).
std::optional<Position> moved(Position from, Direction direction, int step, const Bounds& bounds);

// The pen's move, in freehand drawing and in the spray: a direction key (a typed digit
// or a navigation key alike) moves the cursor one unit when that keeps it inside the
// drawing area; every other key, and a move against the frame, beeps.
void move_one_unit_or_beep(EditorState& state, const KeyPress& key);

}  // namespace sldraw
