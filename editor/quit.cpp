// Quit: after the user confirms, the screen is left in a plain mode with a last word, and
// the program ends at ENTER.
#include "editor/answer_key.h"
#include "editor/display_modes.h"
#include "editor/keyboard.h"
#include "editor/screen_text.h"
#include "editor/tools.h"
#include "editor/ways_out.h"
#include "platform/program_end.h"

namespace sldraw {

namespace {
constexpr PlacedText question{19, 40, "ARE YOU SURE YOU WANT TO QUIT (Y/N)? "};
constexpr std::string_view last_words = "Press ENTER to end program.";
}  // namespace

void quit(EditorState& state) {
    StepScope step(state, Step::quit);
    auto& console = state.pc.console;
    console.print_at(question);
    if (answer_key(console) != yes_answer) return;
    leave_drawing_mode(state);
    console.clear();
    console.print_line();
    console.print_line(last_words);
    for (;;) {
        const KeyPress key = read_key_press(console);
        if (!key.extended && key.code == enter_key) break;
        console.beep();
    }
    throw EditorEnds{platform::exit_status::normal};
}

}  // namespace sldraw
