/*
 * Keeps the graphic modes' pixels as real bytes, plane after plane in one vector that `reset`
 * sizes from the mode's plane count and window size. The drawing calls find a pixel's byte through
 * `line_offset` and `place_of` and write every plane, while the byte copies clip a real-mode
 * address range to the window through `overlap` and obey Map Mask and Read Map. Every call that
 * changes bytes bumps `generation_`.
 */
#include "platform/screen/video_memory.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {
// Where the bytes of `count` at real-mode address segment:offset meet the window of
// `window_bytes` at `window_segment`: the first byte inside the window, its place in the
// window, and how many follow inside.
struct Overlap {
    std::size_t skipped = 0;  // bytes of the copy before the window
    std::size_t at = 0;       // offset in the window of the first byte that moves
    std::size_t count = 0;    // bytes that move
};

// Worked in signed 64-bit linear addresses so that the differences cannot wrap. Example: A000:FFF0
// with 32 bytes against the 64 KB window at A000 gives first 0xAFFF0 and last 0xB0000, so skipped
// 0, at 0xFFF0, count 16.
Overlap overlap(std::uint16_t segment, std::uint16_t offset, std::size_t count, std::uint16_t window_segment,
                std::size_t window_bytes) {
    const long long start = static_cast<long long>(segment) * 16 + offset;
    const long long window_start = static_cast<long long>(window_segment) * 16;
    const long long first = std::max(start, window_start);
    const long long last = std::min(start + static_cast<long long>(count),
                                    window_start + static_cast<long long>(window_bytes));
    // A range wholly before or after the window yields all zeros; callers test only `count`.
    if (last <= first) return {};
    return {static_cast<std::size_t>(first - start), static_cast<std::size_t>(first - window_start),
            static_cast<std::size_t>(last - first)};
}
}  // namespace

void VideoMemory::reset(const ModeInfo& mode) {
    mode_ = &mode;
    // Text modes get an empty vector, so `plane` returns nothing and both byte copies return 0
    // there.
    const std::size_t size = mode.graphic ? static_cast<std::size_t>(mode.planes) * window_bytes() : 0;
    bytes_.assign(size, 0);
    map_mask_ = 0x0F;
    read_map_ = 0;
    ++generation_;
}

PixelPlace VideoMemory::place_of(int x, int y) const {
    // Example: x 13 lies in byte 1 with mask 0x80 >> 5 = 0x04; the leftmost pixel of a byte is its
    // top bit.
    return PixelPlace{line_offset(y) + static_cast<std::size_t>(x / 8), static_cast<std::uint8_t>(0x80U >> (x % 8))};
}

std::optional<PixelPoint> VideoMemory::pixel_at(std::size_t offset, int bit) const {
    if (!mode_->graphic || bit < 0 || bit > 7) return std::nullopt;
    const auto bytes_per_line = static_cast<std::size_t>(mode_->bytes_per_line);
    std::size_t bank = 0;
    std::size_t in_bank = offset;
    if (mode_->banks > 1) {
        const auto bank_size = static_cast<std::size_t>(mode_->bank_size_bytes);
        bank = offset / bank_size;
        in_bank = offset % bank_size;
        if (bank >= static_cast<std::size_t>(mode_->banks)) return std::nullopt;
    }
    // Reverses `line_offset`. CGA example: offset 8272 is bank 1, in_bank 80, so y = 1 * 2 + 1 =
    // 3, matching line_offset(3) = 8192 + 80.
    const std::size_t y = (in_bank / bytes_per_line) * static_cast<std::size_t>(mode_->banks) + bank;
    // Catches the gap at the end of a bank. In CGA, offset 8000 gives y = 100 * 2 = 200, which is
    // past the screen.
    if (y >= static_cast<std::size_t>(mode_->height_px())) return std::nullopt;
    const std::size_t x = (in_bank % bytes_per_line) * 8 + static_cast<std::size_t>(7 - bit);
    return PixelPoint{static_cast<int>(x), static_cast<int>(y)};
}

int VideoMemory::pixel(int x, int y) const {
    const PixelPlace place = place_of(x, y);
    int value = 0;
    // Bit p of the value comes from plane p, so the single CGA plane gives 0 or 1.
    for (int p = 0; p < mode_->planes; ++p)
        if (bytes_[static_cast<std::size_t>(p) * window_bytes() + place.offset] & place.mask) value |= 1 << p;
    return value;
}

void VideoMemory::set_pixel(int x, int y, int value) {
    const PixelPlace place = place_of(x, y);
    for (int p = 0; p < mode_->planes; ++p) {
        std::uint8_t& byte = plane_bytes(p)[place.offset];
        byte = (value >> p) & 1 ? byte | place.mask : byte & static_cast<std::uint8_t>(~place.mask);
    }
    ++generation_;
}

void VideoMemory::fill_span(int x_first, int x_last, int y, int value) {
    const std::size_t line = line_offset(y);
    const int first_byte = x_first / 8;
    const int last_byte = x_last / 8;
    // Example: x 3 to 18 gives bytes 0 to 2, first mask 0x1F (pixels 3-7) and last mask 0xE0
    // (pixels 16-18). Byte 1 is filled whole by the memset.
    const auto first_mask = static_cast<std::uint8_t>(0xFFU >> (x_first % 8));
    const auto last_mask = static_cast<std::uint8_t>(0xFFU << (7 - x_last % 8));
    for (int p = 0; p < mode_->planes; ++p) {
        std::uint8_t* bytes = plane_bytes(p) + line;
        const bool set = (value >> p) & 1;
        auto put = [&](int index, std::uint8_t mask) {
            bytes[index] = set ? bytes[index] | mask : bytes[index] & static_cast<std::uint8_t>(~mask);
        };
        // Both ends in one byte: the masks intersect, e.g. x 2 to 5 gives 0x3F & 0xFC = 0x3C.
        if (first_byte == last_byte) {
            put(first_byte, first_mask & last_mask);
            continue;
        }
        put(first_byte, first_mask);
        if (last_byte - first_byte > 1)
            std::memset(bytes + first_byte + 1, set ? 0xFF : 0x00, static_cast<std::size_t>(last_byte - first_byte - 1));
        put(last_byte, last_mask);
    }
    ++generation_;
}

void VideoMemory::move_lines(int from_y, int to_y, int count) {
    const auto length = static_cast<std::size_t>(mode_->bytes_per_line);
    auto move_line = [&](int i) {
        for (int p = 0; p < mode_->planes; ++p) {
            std::uint8_t* plane = plane_bytes(p);
            std::memmove(plane + line_offset(to_y + i), plane + line_offset(from_y + i), length);
        }
    };
    // Lines go one at a time because CGA lines are not contiguous. Moving up starts at the first
    // line and moving down at the last, so each overlapping source line is read before it is
    // overwritten.
    if (to_y < from_y) {
        for (int i = 0; i < count; ++i) move_line(i);
    } else {
        for (int i = count - 1; i >= 0; --i) move_line(i);
    }
    ++generation_;
}

void VideoMemory::put_byte_pattern(int x, int y, std::uint8_t pattern, int foreground, int background) {
    const std::size_t at = line_offset(y) + static_cast<std::size_t>(x / 8);
    for (int p = 0; p < mode_->planes; ++p) {
        // The whole byte is replaced. Each plane takes the pattern where the foreground has that
        // bit and its complement where the background has it, e.g. foreground 1 and background 2
        // give plane 0 = pattern and plane 1 = ~pattern.
        const std::uint8_t ink = (foreground >> p) & 1 ? pattern : 0;
        const std::uint8_t paper = (background >> p) & 1 ? static_cast<std::uint8_t>(~pattern) : 0;
        plane_bytes(p)[at] = ink | paper;
    }
    ++generation_;
}

std::size_t VideoMemory::copy_out(std::uint16_t segment, std::uint16_t offset, std::span<std::uint8_t> out) const {
    // Zeroed first, so bytes outside the window, and all of `out` in a text mode, read as 0.
    std::fill(out.begin(), out.end(), std::uint8_t{0});
    if (!mode_->graphic) return 0;
    const Overlap o = overlap(segment, offset, out.size(), mode_->segment, window_bytes());
    if (o.count == 0) return 0;
    // Clamped to the last plane, so CGA reads its only plane whatever Read Map holds.
    const int plane = std::min<int>(read_map_, mode_->planes - 1);
    std::memcpy(out.data() + o.skipped, bytes_.data() + static_cast<std::size_t>(plane) * window_bytes() + o.at, o.count);
    return o.count;
}

std::size_t VideoMemory::copy_in(std::uint16_t segment, std::uint16_t offset, std::span<const std::uint8_t> in) {
    if (!mode_->graphic) return 0;
    const Overlap o = overlap(segment, offset, in.size(), mode_->segment, window_bytes());
    if (o.count == 0) return 0;
    // A mode of one plane (CGA) has no Map Mask: its bytes are always written.
    for (int p = 0; p < mode_->planes; ++p)
        if (mode_->planes == 1 || (map_mask_ >> p) & 1) std::memcpy(plane_bytes(p) + o.at, in.data() + o.skipped, o.count);
    ++generation_;
    return o.count;
}

std::span<const std::uint8_t> VideoMemory::plane(int plane) const {
    if (plane < 0 || plane >= mode_->planes || bytes_.empty()) return {};
    return {bytes_.data() + static_cast<std::size_t>(plane) * window_bytes(), window_bytes()};
}

}  // namespace platform
