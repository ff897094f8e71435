#pragma once
// Writing a picture as a PNG file: 8-bit colour, with a pHYs chunk that tells the shape of
// its pixels when they are not square (slpic's import reads it back), written whole under a
// temporary name and then put in place, so that a failure leaves no half-written file and
// an earlier file as it was.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/screen/rgb_image.h"
#include "platform/screen/video_mode.h"

namespace slpic {

// pHYs: so many pixels a unit across and so many down (the unit left unsaid).
struct PixelsPerUnit {
    std::uint32_t across = 1;
    std::uint32_t down = 1;
    bool operator==(const PixelsPerUnit&) const = default;
};

// A pixel of `mode` on a 4:3 monitor, as pHYs says it: EGA 48 across to 35 down, CGA 12 to 5.
PixelsPerUnit monitor_pixels_per_unit(const platform::ModeInfo& mode);

// The file's bytes; pHYs only when `pixels` is given.
std::string png_bytes(const platform::RgbImage& image, std::optional<PixelsPerUnit> pixels);

// What happened to a write, for the caller to report.
enum class PngOutcome { written, exists };

// Writes `bytes` to `path`: refused (PngOutcome::exists) when something is there and
// `replace` is false. Failures throw RunTimeError (61 for a full disk, 75 for a link in the
// way of the temporary file...).
PngOutcome write_file_whole(const std::filesystem::path& path, const std::string& bytes, bool replace);

}  // namespace slpic
