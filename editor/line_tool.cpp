// The line tool: a straight line from where the cursor stands to a second point chosen
// with the cursor wait. Character mode draws horizontal and vertical runs only.
#include <algorithm>

#include "editor/character_question.h"
#include "editor/colour_question.h"
#include "editor/cursor_wait.h"
#include "editor/drawing.h"
#include "editor/screen_text.h"
#include "editor/tools.h"

namespace sldraw {

namespace {

constexpr PlacedText second_point_prompt{20, 40, "Move to 2nd coordinate. Press ENTER."};
constexpr PlacedText straight_only_notice{19, 40, "HORIZONTAL/VERTICAL LINES ONLY."};
constexpr PlacedText second_cell_prompt{20, 40, "MOVE CURSOR TO SECOND POSITION."};

void graphic_line(EditorState& state) {
    colour_question(state);
    const Position first = state.cursor;
    set_pixel(state, first, state.current_colour);
    state.pc.console.print_at(second_point_prompt);
    // Whatever key ends the wait, the line is drawn.
    graphic_cursor_wait(state);
    draw_line(state, first, state.cursor, state.current_colour);
}

void character_line(EditorState& state) {
    auto& console = state.pc.console;
    character_question(state);
    console.print_at(straight_only_notice);
    console.print_at(second_cell_prompt);
    const Position first = state.cursor;
    show_character(console, first.y, first.x, state.current_character);
    character_cursor_wait(state);
    const Position second = state.cursor;
    if (second.y == first.y) {
        const int left = std::min(first.x, second.x);
        const int right = std::max(first.x, second.x);
        show_repeated(console, first.y, left, state.current_character, right - left + 1);
        state.cursor = Position{right, first.y};
    } else if (second.x == first.x) {
        const int top = std::min(first.y, second.y);
        const int bottom = std::max(first.y, second.y);
        for (int row = top; row <= bottom; ++row) show_character(console, row, first.x, state.current_character);
        state.cursor = Position{first.x, bottom};
    }
    // A slanting second position draws nothing more: only the first cell stands.
}

}  // namespace

void line_tool(EditorState& state) {
    StepScope step(state, Step::line);
    if (is_graphic(state.mode))
        graphic_line(state);
    else
        character_line(state);
}

}  // namespace sldraw
