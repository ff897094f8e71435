// Alter palette (mode "E"): the colour values of attributes 1 to 14, all at once from the
// palette file PALETTE.DAT, or one attribute at a time with "+" and "-".
#include <optional>
#include <string>

#include "editor/answer_key.h"
#include "editor/editor_screen.h"
#include "editor/field_input.h"
#include "editor/legend.h"
#include "editor/palette_table.h"
#include "editor/screen_text.h"
#include "editor/text_colours.h"
#include "editor/tools.h"
#include "platform/files/text_files.h"
#include "platform/numbers/numbers.h"
#include "platform/run_time_error.h"

namespace sldraw {

namespace {

constexpr std::string_view palette_file_name = "PALETTE.DAT";
constexpr PlacedText use_file_question{19, 40, "USE PALETTE ON FILE? (Y/N) "};
constexpr PlacedText bad_palette{19, 40, "BAD PALETTE. CHECK NUMBERS."};
constexpr PlacedText press_enter{20, 40, "Press ENTER"};
constexpr PlacedText which_colour_question{19, 40, "Change which color? (1-14) "};
constexpr PlacedText plus_minus_prompt{20, 40, "+/- to choose color, ENTER to choose."};
constexpr int prompt_width = 40;

// The attributes this command changes: 0 stays the background, 15 the text colour.
constexpr int first_changed = 1;
constexpr int last_changed = 14;

constexpr int lowest_value = 0;
constexpr int highest_value = 63;
constexpr int starting_value = 1;
constexpr int value_row = 14;
constexpr int value_column = 73;
constexpr int value_width = 2;

enum class PaletteFile { not_used, used };

// Attributes 1 to 14 from the palette file, when there is one and the user wants it. The
// values are taken one by one, so the attributes before a bad one keep their new colours.
PaletteFile offer_palette_file(EditorState& state) {
    auto& console = state.pc.console;
    std::optional<platform::TextInput> file;
    try {
        file.emplace(state.pc.files, palette_file_name);
    } catch (const platform::RunTimeError&) {
        return PaletteFile::not_used;  // no palette file is no error
    }
    console.print_at(use_file_question);
    const std::uint8_t answer = answer_key(console);
    show_character(console, use_file_question.row, use_file_question.column + static_cast<int>(use_file_question.text.size()),
                   answer);
    blank(console, use_file_question.row, use_file_question.column, prompt_width);
    if (answer != yes_answer) return PaletteFile::not_used;

    bool all_taken = true;
    for (int attribute = first_changed; attribute <= last_changed && all_taken; ++attribute) {
        try {
            all_taken = program_attribute(state, attribute, colour_value_of(file->read_number_item()));
        } catch (const platform::RunTimeError&) {
            all_taken = false;  // the file ends before the 14th number
        }
    }
    file.reset();
    if (all_taken) return PaletteFile::used;
    console.beep();
    console.print_at(bad_palette);
    console.print_at(press_enter);
    answer_key(console);
    return PaletteFile::used;
}

// "+" and "-" step the value of `attribute` through 0-63, starting from 1; everything
// drawn in that attribute, the picture included, changes with it.
void change_attribute(EditorState& state, int attribute) {
    auto& console = state.pc.console;
    int value = starting_value;
    program_attribute(state, attribute, value);
    console.print_at(plus_minus_prompt);
    draw_colour_swatch(state, static_cast<float>(attribute));
    draw_chart_box(state, attribute);
    for (;;) {
        use_ega_text_colours(console);
        console.locate(value_row, value_column);
        console.print(platform::right_aligned(value, value_width));
        draw_chart_box(state, attribute);
        const std::uint8_t key = answer_key(console);
        if (key == enter_key) return;
        if (key == '-') {
            if (value > lowest_value) --value;
        } else if (key == '+') {
            if (value < highest_value) ++value;
        } else {
            console.beep();
        }
        program_attribute(state, attribute, value);
    }
}

}  // namespace

void alter_palette(EditorState& state) {
    StepScope step(state, Step::alter_palette);
    auto& console = state.pc.console;
    for (;;) {
        if (offer_palette_file(state) == PaletteFile::used) return;
        console.print_at(which_colour_question);
        const float number = number_of(field_input(console, field_templates::two_digits));
        if (number == 0.0f) return;
        // Out of range: the whole command again, palette file question included.
        if (number < static_cast<float>(first_changed) || number > static_cast<float>(last_changed)) {
            console.beep();
            continue;
        }
        change_attribute(state, static_cast<int>(platform::round_half_even(number)));
        return;
    }
}

}  // namespace sldraw
