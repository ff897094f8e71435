// slpic's PNG reader over arbitrary bytes, and what an import makes of any picture it
// reads: nothing may be read or written past a buffer (the sanitizers watch), every bad
// file must end as a PngReadError, and no file may make the reader take more memory than
// its limits allow.
#include <cstdint>
#include <span>

#include "picture_tool/picture_making.h"
#include "picture_tool/png_reader.h"

namespace {

// Far below the program's own limits, so that each input is quick; the limits themselves
// are what is tested, not their size.
slpic::PngLimits fuzz_limits() {
    slpic::PngLimits limits;
    limits.largest_side_px = 2048;
    limits.most_pixels = std::uint64_t{1} << 18;
    limits.largest_chunk_bytes = std::size_t{1} << 16;
    limits.most_chunks = 64;
    return limits;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte picks the mode and the dithering an import would use; the rest is the file.
    const std::uint8_t plan = data[0];
    slpic::PngPicture picture;
    try {
        picture = slpic::read_png(std::span<const std::uint8_t>(data + 1, size - 1), fuzz_limits());
    } catch (const slpic::PngReadError&) {
        return 0;
    }
    const auto mode = static_cast<pictures::PictureMode>(plan % 3);
    const auto dithering = (plan & 0x80) != 0 ? slpic::Dithering::floyd_steinberg : slpic::Dithering::none;
    slpic::make_picture_set(picture, mode, dithering);
    return 0;
}
