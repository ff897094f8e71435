// Save picture: the picture on the screen written as the picture file set of the mode,
// under a name the user gives. The files of one picture are written under temporary
// names and put in place together, so an earlier picture of that name stays whole until
// the new one is complete, and a save that fails leaves nothing behind; the picture stays
// on the screen and the picture message says that the save failed.
#include <array>
#include <string>
#include <vector>

#include "editor/answer_key.h"
#include "editor/field_input.h"
#include "editor/keyboard.h"
#include "editor/picture_message.h"
#include "editor/screen_text.h"
#include "editor/tools.h"
#include "pictures/character_picture.h"
#include "pictures/picture_files.h"
#include "pictures/picture_set.h"
#include "platform/files/file_set_output.h"
#include "platform/run_time_error.h"

namespace sldraw {

namespace {

constexpr PlacedText name_question{19, 40, "Enter SAVE filename (no ext): "};
constexpr PlacedText already_exists{20, 40, "FILE ALREADY EXISTS. SAVE? (Y/N)"};

// The parts of the screen cleared before an image is taken, in pixels: everything but the
// frame and the drawing area (the menu and the legend).
struct PixelRectangle {
    int x0, y0, x1, y1;
};
constexpr PixelRectangle ega_left_part{0, 0, 329, 349};
constexpr PixelRectangle cga_left_part{0, 0, 329, 199};
constexpr PixelRectangle cga_below_frame{0, 101, 639, 199};

// Character mode: the frame and the drawing area inside it.
constexpr int first_picture_column = 41;

std::string_view tested_extension(Mode mode) {
    switch (mode) {
        case Mode::ega: return pictures::ega_plane_extensions[0];
        case Mode::cga: return pictures::cga_image_extension;
        case Mode::character: break;
    }
    return pictures::character_picture_extension;
}

// Asked when the mode's first file of the picture is there already; true to go on.
bool may_replace(EditorState& state, const std::string& name) {
    auto& console = state.pc.console;
    // Any file that cannot be opened counts as one that does not exist.
    if (!state.pc.files.readable(pictures::picture_file_name(name, tested_extension(state.mode)))) return true;
    console.beep();
    console.print_at(already_exists);
    const KeyPress key = read_key_press(console);
    return !key.extended && capital_of(key.code) == yes_answer;
}

void clear_part(platform::Console& console, const PixelRectangle& part) {
    console.set_clip(part.x0, part.y0, part.x1, part.y1);
    console.clear_clip();
}

std::vector<std::uint8_t> memory_of(platform::Console& console, std::uint16_t segment, std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    console.copy_out(segment, 0, bytes);
    return bytes;
}

// The picture as the files of its mode hold it, taken from the screen.
pictures::PictureSet take_ega_picture(EditorState& state) {
    auto& console = state.pc.console;
    clear_part(console, ega_left_part);
    pictures::PictureSet set;
    set.mode = pictures::PictureMode::ega;
    for (std::size_t plane = 0; plane < set.planes.size(); ++plane) {
        console.set_read_map(static_cast<std::uint8_t>(plane));
        set.planes[plane] = memory_of(console, pictures::ega_segment, pictures::ega_plane_image_bytes);
    }
    console.set_read_map(0);
    for (std::size_t i = 0; i < set.palette.size(); ++i)
        set.palette[i] = state.palette[static_cast<std::size_t>(pictures::first_palette_attribute) + i];
    return set;
}

pictures::PictureSet take_cga_picture(EditorState& state) {
    auto& console = state.pc.console;
    clear_part(console, cga_left_part);
    clear_part(console, cga_below_frame);
    pictures::PictureSet set;
    set.mode = pictures::PictureMode::cga;
    set.cga_image = memory_of(console, pictures::cga_segment, pictures::cga_image_bytes);
    return set;
}

pictures::PictureSet take_character_picture(EditorState& state) {
    pictures::PictureSet set;
    set.mode = pictures::PictureMode::character;
    for (int row = 1; row <= pictures::character_picture_rows; ++row) {
        std::string codes;
        for (int column = 0; column < pictures::character_picture_columns; ++column)
            codes += static_cast<char>(character_at(state.pc.console, row, first_picture_column + column));
        set.rows.push_back(std::move(codes));
    }
    return set;
}

pictures::PictureSet take_picture(EditorState& state) {
    switch (state.mode) {
        case Mode::ega: return take_ega_picture(state);
        case Mode::cga: return take_cga_picture(state);
        case Mode::character: break;
    }
    return take_character_picture(state);
}

}  // namespace

void save_picture(EditorState& state) {
    StepScope step(state, Step::save_picture);
    auto& console = state.pc.console;
    console.print_at(name_question);
    const std::string name = field_input(console, field_templates::file_name);
    if (name.empty()) return;
    if (!may_replace(state, name)) return;
    try {
        PictureCopying copying(state);
        platform::FileSetOutput output(state.pc.files);
        pictures::add_picture_set(output, name, take_picture(state));
        output.put_in_place();
    } catch (const platform::RunTimeError&) {
        picture_message(state);
    }
}

}  // namespace sldraw
