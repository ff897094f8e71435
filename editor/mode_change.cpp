// Mode change: "E" to "C" to "M" and, from "M", whatever the adapter offers first. The
// picture is lost, the cursor recentred and the colour (or character) reset.
#include "editor/answer_key.h"
#include "editor/display_modes.h"
#include "editor/screen_text.h"
#include "editor/tools.h"

namespace sldraw {

namespace {
constexpr PlacedText title{19, 40, "GRAPHIC CHANGE"};
constexpr PlacedText question{20, 40, "Are you sure you want to? (Y/N)"};
}  // namespace

void mode_change(EditorState& state) {
    StepScope step(state, Step::mode_change);
    auto& console = state.pc.console;
    console.print_at(title);
    console.print_at(question);
    if (answer_key(console) != yes_answer) return;
    switch (state.mode) {
        case Mode::ega: enter_cga_mode(state); break;
        case Mode::cga: enter_character_mode(state); break;
        case Mode::character: display_mode_setup(state); break;
    }
}

}  // namespace sldraw
