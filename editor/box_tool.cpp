// The box tool: a rectangle between where the cursor stands and the corner chosen with the
// cursor wait, empty or filled; in character mode also a box of single-line frame
// characters.
#include <algorithm>
#include <string_view>

#include "editor/answer_key.h"
#include "editor/character_question.h"
#include "editor/colour_question.h"
#include "editor/cursor_wait.h"
#include "editor/drawing.h"
#include "editor/screen_text.h"
#include "editor/tools.h"

namespace sldraw {

namespace {

constexpr PlacedText graphic_question{19, 40, "Empty or filled? (E/F) "};
constexpr PlacedText character_question_text{19, 40, "Empty, filled, or line? (E/F/L) "};
constexpr PlacedText other_corner_prompt{21, 40, "Move to other corner. Press ENTER."};
constexpr int prompt_width = 40;

constexpr std::uint8_t empty_answer = 'E';
constexpr std::uint8_t filled_answer = 'F';
constexpr std::uint8_t line_answer = 'L';

// The single-line frame characters of the line box.
constexpr std::uint8_t horizontal_line = 196;
constexpr std::uint8_t vertical_line = 179;
constexpr std::uint8_t upper_left = 218;
constexpr std::uint8_t upper_right = 191;
constexpr std::uint8_t lower_left = 192;
constexpr std::uint8_t lower_right = 217;

// The kind of box, asked until it is one the mode offers; ENTER gives none.
std::optional<std::uint8_t> box_kind(EditorState& state) {
    auto& console = state.pc.console;
    const bool graphic = is_graphic(state.mode);
    const std::string_view kinds = graphic ? "EF" : "EFL";
    const PlacedText& question = graphic ? graphic_question : character_question_text;
    for (;;) {
        console.print_at(question);
        const std::uint8_t answer = answer_key(console);
        blank(console, question.row, question.column, prompt_width);
        if (answer == enter_key) return std::nullopt;
        if (kinds.find(static_cast<char>(answer)) != std::string_view::npos) return answer;
        console.beep();
    }
}

void graphic_box(EditorState& state, std::uint8_t kind) {
    colour_question(state);
    const Position first = state.cursor;
    set_pixel(state, first, state.current_colour);
    state.pc.console.print_at(other_corner_prompt);
    graphic_cursor_wait(state);
    if (kind == filled_answer)
        fill_box(state, first, state.cursor, state.current_colour);
    else
        draw_box(state, first, state.cursor, state.current_colour);
}

void character_box(EditorState& state, std::uint8_t kind) {
    auto& console = state.pc.console;
    if (kind != line_answer) character_question(state);
    const Position first = state.cursor;
    show_character(console, first.y, first.x, state.current_character);
    console.print_at(other_corner_prompt);
    character_cursor_wait(state);

    const int left = std::min(first.x, state.cursor.x);
    const int right = std::max(first.x, state.cursor.x);
    const int top = std::min(first.y, state.cursor.y);
    const int bottom = std::max(first.y, state.cursor.y);
    const int width = right - left + 1;
    const std::uint8_t fill = state.current_character;
    if (kind == filled_answer) {
        for (int row = top; row <= bottom; ++row) show_repeated(console, row, left, fill, width);
        return;
    }
    const bool lines = kind == line_answer;
    for (int row : {top, bottom}) show_repeated(console, row, left, lines ? horizontal_line : fill, width);
    for (int row = top; row <= bottom; ++row) {
        show_character(console, row, left, lines ? vertical_line : fill);
        show_character(console, row, right, lines ? vertical_line : fill);
    }
    if (lines) {
        // In this order, so that a box of one row or one column ends in the lower corners.
        show_character(console, top, left, upper_left);
        show_character(console, top, right, upper_right);
        show_character(console, bottom, left, lower_left);
        show_character(console, bottom, right, lower_right);
    }
}

}  // namespace

void box_tool(EditorState& state) {
    StepScope step(state, Step::box);
    const auto kind = box_kind(state);
    if (!kind) return;
    if (is_graphic(state.mode))
        graphic_box(state, *kind);
    else
        character_box(state, *kind);
}

}  // namespace sldraw
