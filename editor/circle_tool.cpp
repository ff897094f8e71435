// The circle tool: a circle around the place where the cursor stands, whose radius the
// user sets by moving the cursor sideways; empty or filled.
#include <cstdlib>

#include "editor/answer_key.h"
#include "editor/colour_question.h"
#include "editor/cursor_wait.h"
#include "editor/drawing.h"
#include "editor/screen_text.h"
#include "editor/text_colours.h"
#include "editor/tools.h"

namespace sldraw {

namespace {

constexpr PlacedText kind_question{20, 40, "EMPTY OR FILLED (E/F)? "};
constexpr PlacedText radius_prompt{21, 40, "Move SIDEWAYS to outer coord. ENTER."};
constexpr std::uint8_t empty_answer = 'E';
constexpr std::uint8_t filled_answer = 'F';

void use_text_colours(EditorState& state) {
    if (state.mode == Mode::ega) use_ega_text_colours(state.pc.console);
}

}  // namespace

void circle_tool(EditorState& state) {
    StepScope step(state, Step::circle);
    auto& console = state.pc.console;
    use_text_colours(state);
    const Position centre = state.cursor;
    colour_question(state);
    console.print_at(kind_question);
    const std::uint8_t kind = answer_key(console);
    // Any other answer leaves at once, without a beep and without a mark.
    if (kind != empty_answer && kind != filled_answer) return;

    const int under_mark = pixel_at(state, centre);
    set_pixel(state, centre, static_cast<float>(state.top_colour));
    console.print_at(radius_prompt);
    // Whatever key ends the wait, the circle is drawn.
    graphic_cursor_wait(state);
    {
        DrawingClip clip(state);
        draw_circle(state, centre, std::abs(state.cursor.x - centre.x), state.current_colour);
        if (kind == filled_answer) {
            // From the pixel right of the centre, which the centre mark does not stop.
            fill_region(state, Position{centre.x + 1, centre.y}, state.current_colour);
            set_pixel(state, centre, state.current_colour);
        }
        use_text_colours(state);
    }
    state.cursor = centre;
    if (kind == empty_answer) set_pixel(state, centre, static_cast<float>(under_mark));
}

}  // namespace sldraw
