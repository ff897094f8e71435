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

namespace sldraw {

namespace {

constexpr std::string_view stop_hint = "Press ESC to stop drawing";
constexpr PlacedText graphic_stop_hint{20, 48, stop_hint};
constexpr PlacedText character_stop_hint{19, 40, stop_hint};
constexpr int prompt_width = 40;
// The pen's own location line in character mode: column first, two places each.
constexpr int character_location_width = 2;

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
        move_one_unit_or_beep(state, key);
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
        move_one_unit_or_beep(state, key);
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
