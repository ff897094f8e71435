#pragma once
// Writes a picture as a PNG file (through libpng).
#include <stdexcept>
#include <string>

#include "platform/screen/rgb_image.h"

namespace platform {

struct PngWriteError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Writes `image` to `path` as an 8-bit RGB PNG, replacing any file there. Throws
// PngWriteError with a message that names the file when it cannot be written.
void write_png(const std::string& path, const RgbImage& image);

}  // namespace platform
