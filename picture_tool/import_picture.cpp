/*
 * Runs slpic import: checks the set's name, refuses to replace the set's files unless forced,
 * reads the PNG, builds the picture set and writes its files through one FileSetOutput that
 * put_in_place commits. The checks and the reading come first, so a refusal writes nothing.
 */
#include "picture_tool/import_picture.h"

#include "picture_tool/command_line.h"
#include "picture_tool/picture_making.h"
#include "picture_tool/png_reader.h"
#include "picture_tool/set_lookup.h"
#include "platform/files/file_set_output.h"
#include "platform/run_time_error.h"

namespace slpic {

namespace {

// A name the editor could not retrieve the set under is refused before anything is read.
void check_name(const std::string& name) {
    const std::size_t cut = name.find_last_of(":/\\");
    // The part after the last colon or slash, or the whole name when there is none; "ART/CATS.PIC"
    // fails for its dot.
    const std::string_view file = std::string_view(name).substr(cut == std::string::npos ? 0 : cut + 1);
    if (file.empty() || file.size() > longest_picture_name || file.find('.') != std::string_view::npos)
        throw UsageError("a picture set's name has one to eight characters and no extension (the editor adds .GR0 to "
                         ".GR6): " + name);
}

void refuse_to_replace(const ToolState& state, pictures::PictureMode mode) {
    if (state.request.force) return;
    for (const std::string& file : picture_files(state.request.picture_name, mode)) {
        try {
            // A file whose presence cannot be checked is reported as a refusal with the platform's
            // text, not taken as absent.
            if (!state.pc.files.exists(file)) continue;
        } catch (const platform::RunTimeError& error) {
            throw ToolFailure{tool_status::refused, file_failure_text(error, file)};
        }
        throw ToolFailure{tool_status::refused, file + " is there already: give --force to replace the picture set " +
                                                    state.request.picture_name};
    }
}

}  // namespace

void import_picture(ToolState& state) {
    const ToolRequest& request = state.request;
    check_name(request.picture_name);
    // Read without a check, so the request must carry a mode here.
    const pictures::PictureMode mode = *request.mode;
    refuse_to_replace(state, mode);
    PngPicture picture;
    try {
        picture = read_png_file(request.png_path);
    } catch (const PngReadError& error) {
        // An unreadable PNG is a refusal, with the reader's message.
        throw ToolFailure{tool_status::refused, request.png_path + ": " + error.what() + "; nothing written"};
    }
    state.pc.console.poll_key();  // Ctrl-C ends the program here rather than after the work
    const pictures::PictureSet set = make_picture_set(picture, mode, request.dithering);
    state.pc.console.poll_key();
    try {
        platform::FileSetOutput output(state.pc.files);
        pictures::add_picture_set(output, request.picture_name, set);
        output.put_in_place();
    } catch (const platform::RunTimeError& error) {
        throw ToolFailure{tool_status::failure, file_failure_text(error, request.picture_name) + "; nothing written"};
    }
}

}  // namespace slpic
