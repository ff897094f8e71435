/*
 * Turns key presses into cursor moves. translated folds navigation scan codes into keypad digits,
 * direction_of maps a digit to a unit direction, and moved scales that direction by a step and
 * checks the result against the bounds. move_one_unit_or_beep chains all three for one-unit moves.
 */
#include "editor/directions.h"

#include <array>
#include <utility>

#include "platform/keyboard/key.h"

namespace sldraw {

namespace {

constexpr std::array<std::pair<std::uint8_t, char>, 8> navigation_digits{{
    {platform::keys::home, '7'},
    {platform::keys::up, '8'},
    {platform::keys::page_up, '9'},
    {platform::keys::left, '4'},
    {platform::keys::right, '6'},
    {platform::keys::end, '1'},
    {platform::keys::down, '2'},
    {platform::keys::page_down, '3'},
}};

bool within(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

std::uint8_t translated(const KeyPress& key) {
    // A typed digit passes through unchanged, so it and the matching navigation key end up as the
    // same digit.
    if (!key.extended) return key.code;
    for (const auto& [scan, digit] : navigation_digits)
        if (key.code == scan) return static_cast<std::uint8_t>(digit);
    return key.code;
}

std::optional<Direction> direction_of(std::uint8_t code) {
    switch (code) {
        case '7': return Direction{-1, -1};
        case '8': return Direction{0, -1};
        case '9': return Direction{1, -1};
        case '4': return Direction{-1, 0};
        case '6': return Direction{1, 0};
        case '1': return Direction{-1, 1};
        case '2': return Direction{0, 1};
        case '3': return Direction{1, 1};
        default: return std::nullopt;
    }
}

void move_one_unit_or_beep(EditorState& state, const KeyPress& key) {
    constexpr int one_unit = 1;
    const auto direction = direction_of(translated(key));
    const auto to = direction ? moved(state.cursor, *direction, one_unit, drawing_area(state.mode)) : std::nullopt;
    if (to)
        state.cursor = *to;
    else
        state.pc.console.beep();
}

std::optional<Position> moved(Position from, Direction direction, int step, const Bounds& bounds) {
    const Position to{from.x + direction.dx * step, from.y + direction.dy * step};
    // Only the axes the direction changes are checked. With graphic bounds, moving right by 1 from
    // x 629 gives 630, which is past the right edge, so there is no move.
    if (direction.dx != 0 && !within(to.x, bounds.left, bounds.right)) return std::nullopt;
    if (direction.dy != 0 && !within(to.y, bounds.top, bounds.bottom)) return std::nullopt;
    return to;
}

}  // namespace sldraw
