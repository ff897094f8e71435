// Erase: the whole inside of the frame takes the current colour (graphic modes) or blanks
// (character mode), after the user confirms.
#include "editor/answer_key.h"
#include "editor/display_modes.h"
#include "editor/drawing.h"
#include "editor/screen_text.h"
#include "editor/tools.h"

namespace sldraw {

namespace {
constexpr PlacedText question_first_line{19, 40, "Are you sure you want to"};
constexpr PlacedText question_second_line{20, 40, "erase the screen? (Y/N) "};
constexpr Position inside_corner{331, 2};
constexpr Position inside_opposite_corner{629, 174};
constexpr int first_inside_row = 2;
constexpr int last_inside_row = 12;
constexpr int first_inside_column = 42;
constexpr int inside_width = 38;
}  // namespace

void erase_drawing_area(EditorState& state) {
    StepScope step(state, Step::erase);
    auto& console = state.pc.console;
    console.print_at(question_first_line);
    console.print_at(question_second_line);
    if (answer_key(console) != yes_answer) return;
    if (is_graphic(state.mode)) {
        // In the current colour, so erasing to black needs a colour that shows black.
        fill_box(state, inside_corner, inside_opposite_corner, state.current_colour);
        return;
    }
    for (int row = first_inside_row; row <= last_inside_row; ++row) blank(console, row, first_inside_column, inside_width);
    draw_character_frame(console);
}

}  // namespace sldraw
