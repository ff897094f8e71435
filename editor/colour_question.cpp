/*
 * Asks for a colour number up to the mode's top colour and repeats the question, after a beep,
 * while the answer is too high. An accepted answer becomes both the current and the chosen colour.
 */
#include "editor/colour_question.h"

#include "editor/field_input.h"
#include "editor/screen_text.h"
#include "platform/numbers/numbers.h"

namespace sldraw {

namespace {
constexpr PlacedText question_start{19, 40, "Use which color? (1-"};
constexpr std::string_view question_end = ") ";
// The number mode "C" users give black: the two colours are numbered 1 white, 2 black.
constexpr float cga_black_answer = 2.0f;
constexpr float black = 0.0f;
}  // namespace

void colour_question(EditorState& state) {
    StepScope step(state, Step::colour_question);
    auto& console = state.pc.console;
    for (;;) {
        console.print_at(question_start);
        console.print(platform::number_form(static_cast<float>(state.top_colour)));
        console.print(question_end);
        const float number = number_of(field_input(console, field_templates::two_digits));
        // Only the chosen colour records "no choice", so callers keep drawing in the previous
        // current colour.
        if (number == 0.0f) {
            state.chosen_colour = no_colour_chosen;
            return;
        }
        if (number > static_cast<float>(state.top_colour)) {
            console.beep();
            continue;
        }
        // In mode C, answer 1 stays 1 (white) and answer 2 becomes 0 (black).
        const float colour = state.mode == Mode::cga && number == cga_black_answer ? black : number;
        state.current_colour = colour;
        state.chosen_colour = colour;
        return;
    }
}

}  // namespace sldraw
