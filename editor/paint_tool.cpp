// The paint tool: fills the region around the cursor in the current colour, or sprays it.
#include "editor/answer_key.h"
#include "editor/colour_question.h"
#include "editor/drawing.h"
#include "editor/screen_text.h"
#include "editor/spray.h"
#include "editor/tools.h"

namespace sldraw {

namespace {
constexpr PlacedText fill_or_spray_question{20, 40, "FILL OR SPRAY (F/S): "};
constexpr std::uint8_t spray_answer = 'S';
}  // namespace

void paint_tool(EditorState& state) {
    StepScope step(state, Step::paint);
    colour_question(state);
    // No colour chosen, nothing painted.
    if (state.chosen_colour == no_colour_chosen) return;
    DrawingClip clip(state);
    state.pc.console.print_at(fill_or_spray_question);
    const std::uint8_t answer = answer_key(state.pc.console);
    if (answer == enter_key) return;
    if (answer == spray_answer)
        spray(state);
    else
        fill_region(state, state.cursor, state.current_colour);  // F, and every other answer
}

}  // namespace sldraw
