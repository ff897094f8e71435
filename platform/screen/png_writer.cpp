/*
 * Checks that the byte count is width times height times three, then writes through libpng's
 * simplified API and turns a failed write into PngWriteError carrying libpng's own reason.
 */
#include "platform/screen/png_writer.h"

#include <png.h>

#include <cstring>

namespace platform {

void write_png(const std::string& path, const RgbImage& image) {
    if (image.width_px <= 0 || image.height_px <= 0 ||
        image.bytes.size() != static_cast<std::size_t>(image.width_px) * static_cast<std::size_t>(image.height_px) * 3)
        throw PngWriteError("cannot write " + path + ": the picture is empty or its size does not match its pixels");
    png_image png;
    // The simplified API expects the struct zeroed, apart from its version, before the write.
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width_px);
    png.height = static_cast<png_uint_32>(image.height_px);
    png.format = PNG_FORMAT_RGB;
    // A row stride of 0 means rows packed at width times three bytes, which is what the size check
    // demands.
    const bool written = png_image_write_to_file(&png, path.c_str(), 0, image.bytes.data(), 0, nullptr) != 0;
    // libpng says why in the image's message.
    const std::string reason = png.message;
    // Freed only after the message has been copied into reason, so the text outlives the struct.
    png_image_free(&png);
    if (!written) throw PngWriteError("cannot write " + path + ": " + (reason.empty() ? "unknown failure" : reason));
}

}  // namespace platform
