// Retrieve picture: a picture file set of the current mode put back on the screen (in mode
// "E" with its palette). Modes "C" and "M" clear the screen first and report every failure
// with the picture message; mode "E" reports a missing palette file so and leaves the
// screen as it was, while a failure after that goes to the error screen.
#include <optional>
#include <string>

#include "editor/field_input.h"
#include "editor/palette_table.h"
#include "editor/picture_message.h"
#include "editor/screen_text.h"
#include "editor/tools.h"
#include "pictures/character_picture.h"
#include "pictures/memory_image.h"
#include "pictures/palette_lines.h"
#include "pictures/picture_files.h"
#include "platform/run_time_error.h"

namespace sldraw {

namespace {

constexpr PlacedText name_question{19, 40, "Enter RETRIEVE filename (no ext): "};
constexpr int name_row = 20;
constexpr int name_column = 40;
constexpr int first_picture_column = 41;

// An image goes to offset 0 of its segment; no more of it than the mode's video memory
// holds from there is ever taken.
void load_image(EditorState& state, std::string_view dos_name, std::uint16_t segment) {
    auto& console = state.pc.console;
    const auto capacity = static_cast<std::size_t>(console.display().mode_info().memory_bytes);
    const pictures::MemoryImage image = pictures::load_memory_image(state.pc.files, dos_name, capacity);
    console.copy_in(segment, 0, image.bytes);
}

void retrieve_cga_picture(EditorState& state, const std::string& name) {
    state.pc.console.clear();
    try {
        load_image(state, pictures::picture_file_name(name, pictures::cga_image_extension), pictures::cga_segment);
    } catch (const platform::RunTimeError&) {
        picture_message(state);
    }
}

void retrieve_character_picture(EditorState& state, const std::string& name) {
    auto& console = state.pc.console;
    console.clear();
    try {
        const auto rows = pictures::load_character_picture(
            state.pc.files, pictures::picture_file_name(name, pictures::character_picture_extension));
        for (std::size_t i = 0; i < rows.size(); ++i) show_codes(console, static_cast<int>(i) + 1, first_picture_column, rows[i]);
        if (rows.size() < static_cast<std::size_t>(pictures::character_picture_rows))
            throw platform::RunTimeError{platform::error_numbers::input_past_end};
    } catch (const platform::RunTimeError&) {
        picture_message(state);
    }
}

void retrieve_ega_picture(EditorState& state, const std::string& name) {
    auto& console = state.pc.console;
    std::optional<pictures::PaletteLinesReader> palette;
    try {
        palette.emplace(state.pc.files, pictures::picture_file_name(name, pictures::palette_extension));
    } catch (const platform::RunTimeError&) {
        picture_message(state);
        return;
    }
    // From here on a failure goes to the error screen; what was taken before it stays.
    for (int attribute = pictures::first_palette_attribute; attribute <= pictures::last_palette_attribute; ++attribute) {
        if (!program_attribute(state, attribute, colour_value_of(palette->next())))
            throw platform::RunTimeError{platform::error_numbers::illegal_function_call};
    }
    palette.reset();
    PictureCopying copying(state);
    for (std::size_t plane = 0; plane < pictures::ega_plane_extensions.size(); ++plane) {
        console.set_map_mask(static_cast<std::uint8_t>(1U << plane));
        load_image(state, pictures::picture_file_name(name, pictures::ega_plane_extensions[plane]), pictures::ega_segment);
    }
}

}  // namespace

void retrieve_picture(EditorState& state) {
    StepScope step(state, Step::retrieve_picture);
    auto& console = state.pc.console;
    console.print_at(name_question);
    console.locate(name_row, name_column);
    const std::string name = field_input(console, field_templates::file_name);
    if (name.empty()) return;
    switch (state.mode) {
        case Mode::ega: retrieve_ega_picture(state, name); break;
        case Mode::cga: retrieve_cga_picture(state, name); break;
        case Mode::character: retrieve_character_picture(state, name); break;
    }
}

}  // namespace sldraw
