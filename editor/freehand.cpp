// Freehand drawing: the cursor becomes a pen that leaves a trace in the current colour
// (or, in character mode, the current character) at every one-unit move, until ESC.
#include <string_view>

#include "editor/character_question.h"
#include "editor/colour_question.h"
#include "editor/directions.h"
#include "editor/drawing.h"
#include "editor/keyboard.h"
#include "editor/location_line.h"
#include "editor/screen_text.h"
#include "editor/tools.h"
#include "platform/keyboard/key.h"

namespace sldraw {

namespace {

constexpr std::string_view stop_hint = "Press ESC to stop drawing";
constexpr PlacedText graphic_stop_hint{20, 48, stop_hint};
constexpr PlacedText character_stop_hint{19, 40, stop_hint};
constexpr int prompt_width = 40;
// The pen's own location line in character mode: column first, two places each.
constexpr int character_location_width = 2;
constexpr int pen_step = 1;

bool is_escape(const KeyPress& key) { return !key.extended && key.code == platform::keys::escape; }

// Moves the pen one unit for a direction key that keeps it inside the frame; beeps at
// every other key.
void steer(EditorState& state, const KeyPress& key) {
    const auto direction = direction_of(translated(key));
    const auto to = direction ? moved(state.cursor, *direction, pen_step, drawing_area(state.mode)) : std::nullopt;
    if (to)
        state.cursor = *to;
    else
        state.pc.console.beep();
}

void graphic_freehand(EditorState& state) {
    auto& console = state.pc.console;
    colour_question(state);
    Position previous = state.cursor;
    console.print_at(graphic_stop_hint);
    for (;;) {
        // One-unit pieces between neighbouring positions join into a continuous trace.
        draw_line(state, previous, state.cursor, state.current_colour);
        show_location_line(console, state.cursor.x, state.cursor.y);
        const KeyPress key = read_key_press(console);
        if (is_escape(key)) return;
        previous = state.cursor;
        steer(state, key);
    }
}

void character_freehand(EditorState& state) {
    auto& console = state.pc.console;
    character_question(state);
    blank(console, character_stop_hint.row, character_stop_hint.column, prompt_width);
    console.print_at(character_stop_hint);
    for (;;) {
        show_character(console, state.cursor.y, state.cursor.x, state.current_character);
        show_location_line(console, state.cursor.x, state.cursor.y, character_location_width);
        const KeyPress key = read_key_press(console);
        if (is_escape(key)) return;
        steer(state, key);
    }
}

}  // namespace

void freehand_drawing(EditorState& state) {
    StepScope step(state, Step::freehand);
    if (is_graphic(state.mode))
        graphic_freehand(state);
    else
        character_freehand(state);
}

}  // namespace sldraw
