#pragma once
// The video memory of the graphic modes as real bytes, laid out as the adapters lay it
// out, so that a memory image of the screen is a plain copy. The plane registers (Map
// Mask for writes, Read Map Select for reads) steer the byte copies as on the EGA.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/screen/video_mode.h"

namespace platform {

struct PixelPoint {
    int x = 0;
    int y = 0;
    bool operator==(const PixelPoint&) const = default;
};

// Where a pixel lives: the byte at `offset` from the segment (the same offset in every
// plane) and the pixel's bit in it.
struct PixelPlace {
    std::size_t offset = 0;
    std::uint8_t mask = 0;
    bool operator==(const PixelPlace&) const = default;
};

class VideoMemory {
public:
    VideoMemory() { reset(mode_info(VideoMode::text_colour)); }

    // Lays the memory out for `mode`, clears every byte and selects all planes for
    // writing and plane 0 for reading, as a mode set does. A text mode holds no bytes.
    void reset(const ModeInfo& mode);
    const ModeInfo& mode() const { return *mode_; }

    // The layout. `place_of` takes a pixel inside the screen; `pixel_at` answers for any
    // byte and bit (7 is the leftmost pixel), nothing for bytes that show no pixel (the
    // gap between the CGA banks, lines below the screen).
    PixelPlace place_of(int x, int y) const;
    std::optional<PixelPoint> pixel_at(std::size_t offset, int bit) const;
    // The offset of the first byte of scan line `y` (inside the screen).
    std::size_t line_offset(int y) const {
        const int banks = mode_->banks;
        if (banks == 1) return static_cast<std::size_t>(y * mode_->bytes_per_line);
        return static_cast<std::size_t>((y % banks) * mode_->bank_size_bytes + (y / banks) * mode_->bytes_per_line);
    }

    // Pixels inside the screen; callers clip. A value is what ModeInfo::pixel_value
    // gives. Drawing writes every plane whatever the Map Mask says.
    int pixel(int x, int y) const;
    void set_pixel(int x, int y, int value);
    // The pixels from `x_first` to `x_last` (both included, x_first <= x_last) of line y.
    void fill_span(int x_first, int x_last, int y, int value);
    // Copies `count` whole scan lines from line `from_y` on to line `to_y` on (both
    // ranges inside the screen; overlapping moves go the right way).
    void move_lines(int from_y, int to_y, int count);
    // The 8 pixels of one byte column (x a multiple of 8): set bits take `foreground`,
    // clear bits `background`. How text is drawn into pixels.
    void put_byte_pattern(int x, int y, std::uint8_t pattern, int foreground, int background);

    // Sequencer register 2, Map Mask: the planes (bits 0-3) that byte copies write to.
    void set_map_mask(std::uint8_t planes) { map_mask_ = planes & 0x0F; }
    std::uint8_t map_mask() const { return map_mask_; }
    // Graphics controller register 4, Read Map Select: the plane (0-3) byte copies read.
    void set_read_map(std::uint8_t plane) { read_map_ = plane & 0x03; }
    std::uint8_t read_map() const { return read_map_; }

    // Byte copies at a real-mode address (segment * 16 + offset) into or out of the
    // current mode's memory window. Only the bytes that fall inside the window move;
    // the rest of `out` is set to 0 and the rest of `in` is dropped, so no copy ever
    // reaches past video memory. Return how many bytes moved. The caller owns both
    // buffers; they are used only during the call.
    std::size_t copy_out(std::uint16_t segment, std::uint16_t offset, std::span<std::uint8_t> out) const;
    std::size_t copy_in(std::uint16_t segment, std::uint16_t offset, std::span<const std::uint8_t> in);

    // The bytes of plane `plane` (0 to planes - 1), for renderers and dumps.
    std::span<const std::uint8_t> plane(int plane) const;

    // Counts every change to the bytes, so that a face can skip an unchanged frame.
    std::uint64_t generation() const { return generation_; }

private:
    std::uint8_t* plane_bytes(int plane) { return bytes_.data() + static_cast<std::size_t>(plane) * window_bytes(); }
    std::size_t window_bytes() const { return static_cast<std::size_t>(mode_->memory_bytes); }

    const ModeInfo* mode_ = nullptr;
    std::vector<std::uint8_t> bytes_;  // plane after plane
    std::uint8_t map_mask_ = 0x0F;
    std::uint8_t read_map_ = 0;
    std::uint64_t generation_ = 0;
};

}  // namespace platform
