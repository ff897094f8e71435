/*
 * Draws everything on the editor screen except the picture, in a fixed order. It clears the prompt
 * rows, draws the frame, then prints the title and notices. After those come the mode's legend,
 * the menu lines of the commands offered in this mode, the EGA hint, the colour swatch and the
 * status row. A StepScope marks Step::editor_screen for the whole pass, so a failure while drawing
 * is reported with that step. EGA text colours are set before the first text and again before the
 * status row.
 */
#include "editor/editor_screen.h"

#include <array>
#include <string>

#include "editor/commands.h"
#include "editor/display_modes.h"
#include "editor/drawing.h"
#include "editor/legend.h"
#include "editor/screen_text.h"
#include "editor/text_colours.h"
#include "platform/numbers/numbers.h"

namespace sldraw {

namespace {

constexpr PlacedText title{1, 1, "STORYLOOM GRAPHIC EDITOR vC.4"};
constexpr std::array<PlacedText, 2> notices{{
    {2, 1, "Draws the pictures of your adventures."},
    {3, 1, "Choose a command by its letter."},
}};
// Beside the menu in mode "E": the keypad's arrows give digits with SHIFT.
constexpr std::array<PlacedText, 4> shift_hint{{
    {5, 27, "Pressing SHIFT"},
    {6, 25, "with cursor keys"},
    {7, 28, "causes cursor"},
    {8, 26, "to move faster."},
}};

// Rows 19 to 23 from column 40, 40 wide, are where tools print their questions and hints. Erase
// and freehand use this area, for example.
constexpr int prompt_first_row = 19;
constexpr int prompt_last_row = 23;
constexpr int prompt_column = 40;
constexpr int prompt_width = 40;

constexpr float frame_colour = 15.0f;

// The swatch is a 15 by 15 square in drawing coordinates, at x 540 to 555 and y 180 to 195.
constexpr Position swatch_corner{540, 180};
constexpr Position swatch_opposite_corner{555, 195};
constexpr PlacedText colour_label{14, 53, "CURRENT COLOR:"};
constexpr PlacedText character_label{14, 51, current_character_label};
// The number goes right-aligned at column 73 and is followed by a space. That space covers a
// character left over from a previous value one place longer.
constexpr int status_number_column = 73;
constexpr int colour_number_width = 2;
constexpr int character_code_width = 3;
// Mode "C" users call black 2.
constexpr int cga_black_shown_as = 2;

void show_status(EditorState& state) {
    auto& console = state.pc.console;
    if (is_graphic(state.mode)) {
        console.print_at(colour_label);
        // The colour is kept as typed, as a float, and is turned into a whole number between -99
        // and 999 only for display.
        long long shown = platform::whole_in_range(state.current_colour, -99, 999, 0);
        // In mode "C", colour 0 is shown as 2, the number the legend gives black.
        if (state.mode == Mode::cga && state.current_colour == 0.0f) shown = cga_black_shown_as;
        console.locate(colour_label.row, status_number_column);
        console.print(platform::right_aligned(shown, colour_number_width) + " ");
    } else {
        console.print_at(character_label);
        // The current character is drawn right after the label's last character.
        show_character(console, character_label.row, character_label.column + static_cast<int>(character_label.text.size()),
                       state.current_character);
        // The code is kept as the question read it; only its display is made whole, between -999
        // and 9999.
        const long long code = platform::whole_in_range(state.current_character_code, -999, 9999, 0);
        console.locate(character_label.row, status_number_column);
        console.print(platform::right_aligned(code, character_code_width) + " ");
    }
}

}  // namespace

// The colour goes through drawing_colour inside fill_box, so 1.5 fills the swatch in colour 2.
void draw_colour_swatch(EditorState& state, float colour) {
    fill_box(state, swatch_corner, swatch_opposite_corner, colour);
}

void show_editor_screen(EditorState& state) {
    StepScope step(state, Step::editor_screen);
    auto& console = state.pc.console;
    const bool ega = state.mode == Mode::ega;
    // Clearing these rows removes whatever the previous tool printed in the prompt area.
    for (int row = prompt_first_row; row <= prompt_last_row; ++row) blank(console, row, prompt_column, prompt_width);

    if (is_graphic(state.mode))
        draw_box(state, frame_corner, frame_opposite_corner, frame_colour);
    else
        draw_character_frame(console);

    if (ega) use_ega_text_colours(console);
    console.print_at(title);
    for (const PlacedText& notice : notices) console.print_at(notice);

    show_legend(state);

    // A command's menu line is printed only when its modes bitmask shares a bit with
    // offered_in(state.mode).
    for (const Command& command : command_table())
        if ((command.modes & offered_in(state.mode)) != 0) console.print_at(command.menu_line);
    if (ega)
        for (const PlacedText& line : shift_hint) console.print_at(line);

    // Character mode has no swatch; there the status row shows the current character instead.
    if (is_graphic(state.mode)) draw_colour_swatch(state, state.current_colour);

    if (ega) use_ega_text_colours(console);
    show_status(state);
}

}  // namespace sldraw
