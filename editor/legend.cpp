/*
 * Shows the mode's legend on the left of the editor screen. In EGA mode this is a palette chart:
 * one filled box per colour from 1 to top_colour, numbered below. In CGA mode it is a line that
 * capitalises the chosen one of the two colours. In character mode it is the current character
 * with its code. draw_chart_box is also exported, so other code can redraw a single chart box.
 */
#include "editor/legend.h"

#include <string>

#include "editor/drawing.h"
#include "editor/screen_text.h"
#include "editor/text_colours.h"
#include "platform/numbers/numbers.h"

namespace sldraw {

namespace {

constexpr PlacedText white_chosen{17, 1, "COLORS:  1-WHITE  2-black"};
constexpr PlacedText black_chosen{17, 1, "COLORS:  1-white  2-BLACK"};
constexpr PlacedText current_character_line{17, 1, current_character_label};

// The palette chart: a box in each attribute, numbered below.
constexpr int chart_first_blank_row = 15;
// Rows 15 to 20, 40 columns wide, are blanked before the boxes are drawn.
constexpr int chart_last_blank_row = 20;
constexpr int chart_width = 40;
constexpr PlacedText chart_title{17, 1, "          PALETTE CHART:"};
// The numbers 1 to 15 are written vertically, tens digit above units. For 10, the tens "1" and the
// units "0" both fall in column 22.
constexpr PlacedText chart_tens{20, 1, "                     1 1 1 1 1 1"};
constexpr PlacedText chart_units{21, 1, "   1 2 3 4 5 6 7 8 9 0 1 2 3 4 5"};
constexpr int chart_box_spacing = 16;
constexpr int chart_box_width = 12;
constexpr int chart_box_top = 245;
constexpr int chart_box_bottom = 260;

void show_palette_chart(EditorState& state) {
    auto& console = state.pc.console;
    for (int row = chart_first_blank_row; row <= chart_last_blank_row; ++row) blank(console, row, 1, chart_width);
    // Colour 0 gets no box; with top_colour 15, boxes 1 to 15 are drawn.
    for (int attribute = 1; attribute <= state.top_colour; ++attribute) draw_chart_box(state, attribute);
    use_ega_text_colours(console);
    console.print_at(chart_title);
    console.print_at(chart_tens);
    console.print_at(chart_units);
}

void show_current_character(EditorState& state) {
    auto& console = state.pc.console;
    console.print_at(current_character_line);
    show_character(console, current_character_line.row,
                   current_character_line.column + static_cast<int>(current_character_line.text.size()),
                   state.current_character);
    // The code is printed as read, so a typed 65.4 shows as 65.4 while "A" is placed.
    console.print(" " + platform::number_form(state.current_character_code));
}

}  // namespace

void draw_chart_box(EditorState& state, int attribute) {
    // Box n starts at x 16n and is 12 units wide; colour 3, for example, fills x 48 to 60 and y
    // 245 to 260.
    const int left = chart_box_spacing * attribute;
    fill_box(state, Position{left, chart_box_top}, Position{left + chart_box_width, chart_box_bottom},
             static_cast<float>(attribute));
}

void show_legend(EditorState& state) {
    switch (state.mode) {
        case Mode::ega: show_palette_chart(state); break;
        // Only a colour of exactly 1.0 shows WHITE in capitals; any other value, 0 and 2 included,
        // shows BLACK in capitals.
        case Mode::cga: state.pc.console.print_at(state.current_colour == 1.0f ? white_chosen : black_chosen); break;
        case Mode::character: show_current_character(state); break;
    }
}

}  // namespace sldraw
