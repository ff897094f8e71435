/*
 * Shows a GRAPH picture set over the top of the screen and keeps the play's text going in the rows
 * below it, and undoes that on CLS. The set's graphics indicator chooses the EGA or CGA mode; any
 * other indicator leaves pictures off. show_picture and clear_screen share
 * PlayState::picture_shown and lines_since_key, so after a picture only clear_screen brings back
 * the display's text mode. picture_problem loads the same files without showing them, to tell why
 * a picture would not appear.
 */
#include "player/picture_display.h"

#include <algorithm>
#include <vector>

#include "game_files/layout.h"
#include "pictures/picture_set.h"
#include "platform/run_time_error.h"
#include "player/records.h"

namespace slplay {

namespace {

std::optional<pictures::PictureMode> picture_mode(const GameSet& set) {
    switch (set.header.graphics_indicator) {
        case game_files::ega_graphics_indicator: return pictures::PictureMode::ega;
        case game_files::cga_graphics_indicator: return pictures::PictureMode::cga;
        default: return std::nullopt;
    }
}

// The picture's files lie beside the game's unless the name gives a drive.
std::string picture_place_name(const GameSet& set, const std::string& name) {
    // A name holding a colon, such as "A:TITLE", is used as given; "TITLE" in a set at "B:"
    // becomes "B:TITLE".
    return name.find(':') != std::string::npos ? name : set.place + name;
}

std::string picture_files_text(pictures::PictureMode mode, const std::string& name) {
    if (mode == pictures::PictureMode::ega)
        return name + std::string(pictures::ega_plane_extensions.front()) + "-" + std::string(pictures::palette_extension);
    return name + std::string(pictures::cga_image_extension);
}

// The lines the screen shows above the cursor that fit the rows below a picture, so that
// the text the player was reading goes on below it.
std::vector<std::string> last_lines_shown(const platform::Console& console, int count) {
    const platform::TextScreen& screen = console.screen();
    // With the cursor at column 1 its row holds nothing yet, so the last line shown is the row
    // above.
    const int last = screen.cursor_column() == 1 ? screen.cursor_row() - 1 : screen.cursor_row();
    std::vector<std::string> lines;
    // The first row is count rows up from the last but never above the window's first row: a last
    // row of 20 and a count of 10 give rows 11 to 20.
    for (int row = std::max(screen.window_first_row(), last - count + 1); row <= last; ++row) {
        std::string line;
        for (int column = 1; column <= platform::screen_columns; ++column)
            line += static_cast<char>(screen.cell(row, column).code);
        lines.emplace_back(without_trailing_blanks(line));
    }
    return lines;
}

}  // namespace

void show_picture(PlayState& state, const std::string& name) {
    const GameSet& set = *current_set(state).set;
    const std::optional<pictures::PictureMode> mode = picture_mode(set);
    // A set without pictures makes GRAPH do nothing.
    if (!mode) return;
    pictures::PictureSet picture;
    try {
        // The picture is loaded before the mode changes, so a picture that cannot be read leaves
        // the screen as it was.
        picture = pictures::load_picture_set(state.pc.files, picture_place_name(set, name), *mode);
    } catch (const platform::RunTimeError&) {
        return;
    }
    platform::Console& console = state.pc.console;
    constexpr int rows_below = last_row_below_picture - first_row_below_picture + 1;
    // Rows 15 to 25 make 11 rows, so at most 10 lines are carried over, one fewer than the rows
    // there are.
    const std::vector<std::string> carried_over = last_lines_shown(console, rows_below - 1);
    // When the mode cannot be set, the screen and state are left as they were.
    if (!console.set_mode(pictures::video_mode_of(*mode))) return;
    pictures::show_picture_set(console, picture);
    console.set_text_window(first_row_below_picture, last_row_below_picture);
    for (const std::string& line : carried_over) console.print_line(line);
    // Only the lines carried over are still to be seen.
    state.lines_since_key = std::min(state.lines_since_key, static_cast<int>(carried_over.size()));
    state.picture_shown = true;
}

void clear_screen(PlayState& state) {
    platform::Console& console = state.pc.console;
    if (state.picture_shown) {
        // The text mode comes from the display's adapter; it is set only when a picture was shown,
        // which avoids a mode change on every CLS.
        console.set_mode(platform::text_mode_of(console.display().adapter()));
        state.picture_shown = false;
    }
    console.clear();
    // A cleared screen holds no lines the player still has to read.
    state.lines_since_key = 0;
}

std::optional<std::string> picture_problem(const platform::DosFiles& files, const GameSet& set, const std::string& name) {
    const std::optional<pictures::PictureMode> mode = picture_mode(set);
    if (!mode) return std::nullopt;
    const std::string file_name = picture_place_name(set, name);
    try {
        pictures::load_picture_set(files, file_name, *mode);
    } catch (const platform::RunTimeError& error) {
        // A missing file gets its own message naming the files looked for; other errors name the
        // file that failed, or the picture's name when the error gives none.
        if (error.number == platform::error_numbers::file_not_found)
            return "the picture is missing: " + picture_files_text(*mode, file_name) + " not found";
        return "the picture cannot be shown: " + (error.file.empty() ? file_name : error.file) + ": " +
               std::string(platform::error_text(error.number));
    }
    return std::nullopt;
}

}  // namespace slplay
