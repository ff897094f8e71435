#include "editor/cursor_wait.h"

#include "editor/answer_key.h"
#include "editor/blinking_wait.h"
#include "editor/directions.h"
#include "editor/drawing.h"
#include "editor/location_line.h"
#include "editor/screen_text.h"

namespace sldraw {

namespace {

constexpr int navigation_step = 1;
constexpr int typed_digit_step = 5;
constexpr std::uint8_t highest_non_command = '9';
constexpr std::uint8_t blank_code = ' ';

// What a key does to a cursor wait: ends it (the key is left in the last key), or moves
// the cursor if the move fits. Returns true when the wait ends.
bool take_key(EditorState& state, const KeyPress& key, int step) {
    if (!key.extended && key.code == enter_key) {
        state.last_key = enter_key;
        return true;
    }
    const std::uint8_t code = translated(key);
    if (code > highest_non_command) {
        state.last_key = code;
        return true;
    }
    if (const auto direction = direction_of(code)) {
        if (const auto to = moved(state.cursor, *direction, step, drawing_area(state.mode))) state.cursor = *to;
    }
    return false;
}

}  // namespace

void cursor_wait(EditorState& state) {
    if (is_graphic(state.mode))
        graphic_cursor_wait(state);
    else
        character_cursor_wait(state);
}

void graphic_cursor_wait(EditorState& state) {
    for (;;) {
        show_location_line(state.pc.console, state.cursor.x, state.cursor.y);
        const Position at = state.cursor;
        const int noted = pixel_at(state, at);
        // Over black the pixel shows the top colour number, over a colour black.
        const KeyPress key = wait_blinking(state.pc.console, [&] {
            set_pixel(state, at, pixel_at(state, at) == 0 ? static_cast<float>(state.top_colour) : 0.0f);
        });
        set_pixel(state, at, static_cast<float>(noted));
        if (take_key(state, key, key.extended ? navigation_step : typed_digit_step)) return;
    }
}

void character_cursor_wait(EditorState& state) {
    auto& console = state.pc.console;
    for (;;) {
        const Position at = state.cursor;
        std::uint8_t noted = character_at(console, at.y, at.x);
        if (noted == 0) noted = blank_code;
        show_location_line(console, at.y, at.x);
        // A blank cell flickers with the current character, a filled one with a blank.
        const std::uint8_t other = noted == blank_code ? state.current_character : blank_code;
        bool showing_other = false;
        const KeyPress key = wait_blinking(console, [&] {
            showing_other = !showing_other;
            show_character(console, at.y, at.x, showing_other ? other : noted);
        });
        show_character(console, at.y, at.x, noted);
        if (take_key(state, key, navigation_step)) return;
    }
}

}  // namespace sldraw
