/*
 * Writes a picture set as a PNG: the set is found and rendered as the screen, then cut to the
 * drawing area, stretched to square pixels and enlarged, each only if asked and in that order, and
 * written out.
 */
#include "picture_tool/export_picture.h"

#include "picture_tool/image_shapes.h"
#include "picture_tool/png_output.h"
#include "picture_tool/screen_picture.h"
#include "picture_tool/set_lookup.h"
#include "pictures/drawing_area.h"
#include "platform/run_time_error.h"

namespace slpic {

namespace {

constexpr std::string_view png_extension = ".png";

}  // namespace

std::string default_png_path(std::string_view picture_name) {
    // Everything up to the last colon or slash is dropped, so "C:\ART\CAT" gives "CAT.png".
    const std::size_t cut = picture_name.find_last_of(":/\\");
    return std::string(cut == std::string_view::npos ? picture_name : picture_name.substr(cut + 1)) +
           std::string(png_extension);
}

void export_picture(ToolState& state) {
    const ToolRequest& request = state.request;
    const pictures::PictureSet set = find_picture_set(state);
    const platform::ModeInfo& screen = platform::mode_info(pictures::video_mode_of(set.mode));
    platform::RgbImage image = screen_picture(set);
    if (request.crop) image = cut_out(image, pictures::drawing_area_pixels(set.mode));
    std::optional<PixelsPerUnit> pixels = monitor_pixels_per_unit(screen);
    if (request.aspect) {
        image = with_square_pixels(image, screen);
        // Once lines are repeated for square pixels the monitor's pixel shape no longer holds, so
        // the PNG gives none.
        pixels.reset();
    }
    // Enlarging last also enlarges the lines added for square pixels.
    if (request.scale > 1) image = enlarged(image, request.scale);

    const std::string path = request.png_path.empty() ? default_png_path(request.picture_name) : request.png_path;
    state.pc.console.poll_key();  // a last look for Ctrl-C before anything is written
    try {
        // An existing file without --force is a refusal; a platform error while writing is a
        // failure.
        if (write_file_whole(path, png_bytes(image, pixels), request.force) == PngOutcome::exists)
            throw ToolFailure{tool_status::refused, path + " is there already: give --force to replace it, or -o to name another file"};
    } catch (const platform::RunTimeError& error) {
        throw ToolFailure{tool_status::failure, file_failure_text(error, path)};
    }
}

}  // namespace slpic
