/*
 * Asks for a code in a three-digit field. The rounded code picks the current character, and the
 * unrounded number is kept as its code.
 */
#include "editor/character_question.h"

#include "editor/field_input.h"
#include "editor/screen_text.h"
#include "platform/numbers/numbers.h"
#include "platform/run_time_error.h"

namespace sldraw {

namespace {
constexpr PlacedText question{19, 40, "Use which character (###): "};
constexpr float highest_code = 255.0f;
}  // namespace

void character_question(EditorState& state) {
    StepScope step(state, Step::character_question);
    auto& console = state.pc.console;
    console.print_at(question);
    const float number = number_of(field_input(console, field_templates::three_digits));
    // An empty field reads as 0 here, so empty and 0 alike keep both values.
    if (number == 0.0f) return;
    // Rounds half to even: 65.5 becomes 66 and 66.5 stays 66.
    const float code = platform::round_half_even(number);
    if (code < 0.0f || code > highest_code) throw platform::RunTimeError{platform::error_numbers::illegal_function_call};
    state.current_character = static_cast<std::uint8_t>(code);
    state.current_character_code = number;
}

}  // namespace sldraw
