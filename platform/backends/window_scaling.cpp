/*
 * Works out where the display's picture sits in the window and copies it there enlarged by
 * nearest-pixel sampling. picture_place and opening_scale size a 4:3 place from the picture's
 * width. scale_rows fills the window lines covered by a band of picture rows, with
 * first_window_line splitting the place's height among rows and the same kind of division mapping
 * columns. clear_around blacks out everything outside the place.
 */
#include "platform/backends/window_scaling.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

// Room left around a new window for the desktop's panels and the window's frame.
constexpr int opening_margin_percent = 10;

// Packs one RGB picture pixel into a 32-bit window pixel at the layout's shifts; bits outside the
// three channels stay zero.
std::uint32_t window_pixel(const std::uint8_t* rgb, PixelLayout layout) {
    return static_cast<std::uint32_t>(rgb[0]) << layout.red_shift |
           static_cast<std::uint32_t>(rgb[1]) << layout.green_shift |
           static_cast<std::uint32_t>(rgb[2]) << layout.blue_shift;
}

// Clamps [left, right) x [top, bottom) to the window, so callers may pass edges outside it or
// empty ranges; the zero fill is black.
void fill_rows(WindowPixels window, int top, int bottom, int left, int right) {
    for (int y = std::max(top, 0); y < std::min(bottom, window.height_px); ++y) {
        std::uint32_t* row = window.pixels + static_cast<std::ptrdiff_t>(y) * window.pitch_px;
        std::fill(row + std::max(left, 0), row + std::min(right, window.width_px), 0U);
    }
}

}  // namespace

// picture_width_px must be at least 4, or the monitor height is 0 and the division fails. For
// example, a 1920x1080 window with a 640 picture gives scale min(3, 2) = 2, so the place is
// 1280x960 at (320, 60).
WindowRect picture_place(int window_width_px, int window_height_px, int picture_width_px) {
    const int monitor_width = picture_width_px;
    const int monitor_height = monitor_height_px(picture_width_px);
    WindowRect place;
    const int scale = std::min(window_width_px / monitor_width, window_height_px / monitor_height);
    if (scale >= 1) {
        place.width = monitor_width * scale;
        place.height = monitor_height * scale;
    } else if (window_width_px * 3 <= window_height_px * 4) {
        place.width = window_width_px;
        place.height = monitor_height_px(window_width_px);
    } else {
        place.height = window_height_px;
        place.width = window_height_px * 4 / 3;
    }
    // Kept at least 1 so that scale_rows never divides by a zero place width, even for a zero-size
    // window.
    place.width = std::max(place.width, 1);
    place.height = std::max(place.height, 1);
    place.x = (window_width_px - place.width) / 2;
    place.y = (window_height_px - place.height) / 2;
    return place;
}

// Uses 90% of the usable area. For example, 1920x1040 with a 640 picture gives a room of 1728x936
// and min(2, 1) = 1. The result is 1 even on a desktop smaller than the picture.
int opening_scale(int usable_width_px, int usable_height_px, int picture_width_px) {
    const int room_width = usable_width_px * (100 - opening_margin_percent) / 100;
    const int room_height = usable_height_px * (100 - opening_margin_percent) / 100;
    const int scale = std::min(room_width / picture_width_px, room_height / monitor_height_px(picture_width_px));
    return std::max(scale, 1);
}

int first_window_line(int line, int picture_length, int place_length) {
    // Window line w shows picture line w * picture_length / place_length (rounded down).
    const long long numerator = static_cast<long long>(line) * place_length + picture_length - 1;
    return static_cast<int>(numerator / picture_length);
}

WindowRect scale_rows(const RgbImage& picture, int first_row, int end_row, WindowRect place, WindowPixels window) {
    first_row = std::clamp(first_row, 0, picture.height_px);
    // Rows outside the picture are clamped. An end below the start gives an empty range and an
    // empty rectangle.
    end_row = std::clamp(end_row, first_row, picture.height_px);
    // Only the part of the place inside the window is drawn (a window being resized
    // may briefly be smaller than the place computed for it).
    const int left = std::max(place.x, 0);
    const int right = std::min(place.x + place.width, window.width_px);
    if (right <= left) return {};

    // Source columns are found once per call: each entry points at the picture column under that
    // window column in row 0, and row_offset later moves it down.
    std::vector<const std::uint8_t*> column_source(static_cast<std::size_t>(right - left));
    for (int x = left; x < right; ++x) {
        const int column = static_cast<int>(static_cast<long long>(x - place.x) * picture.width_px / place.width);
        column_source[static_cast<std::size_t>(x - left)] = picture.bytes.data() + static_cast<std::size_t>(column) * 3;
    }
    const auto stride = static_cast<std::size_t>(picture.width_px) * 3;
    const std::size_t row_bytes = column_source.size() * sizeof(std::uint32_t);
    int drawn_top = -1;
    int drawn_bottom = -1;
    for (int row = first_row; row < end_row; ++row) {
        // These are the window lines [from, to) of this picture row, clipped to the window. A row
        // that gets no line is skipped.
        const int from = std::max(place.y + first_window_line(row, picture.height_px, place.height), 0);
        const int to = std::min(place.y + first_window_line(row + 1, picture.height_px, place.height), window.height_px);
        if (from >= to) continue;
        std::uint32_t* first = window.pixels + static_cast<std::ptrdiff_t>(from) * window.pitch_px + left;
        const std::size_t row_offset = static_cast<std::size_t>(row) * stride;
        // Only the first window line of the row is converted pixel by pixel; its other lines are
        // copied from it.
        for (std::size_t i = 0; i < column_source.size(); ++i) first[i] = window_pixel(column_source[i] + row_offset, window.layout);
        for (int y = from + 1; y < to; ++y) {
            std::memcpy(window.pixels + static_cast<std::ptrdiff_t>(y) * window.pitch_px + left, first, row_bytes);
        }
        if (drawn_top < 0) drawn_top = from;
        drawn_bottom = to;
    }
    // Rows increase downward, so the first and last drawn lines bound everything written; the
    // rectangle is empty when nothing was drawn.
    if (drawn_top < 0) return {};
    return WindowRect{left, drawn_top, right - left, drawn_bottom - drawn_top};
}

// Fills four bands: above, below, left of and right of the place. fill_rows clamps each band, so a
// place reaching past the window is handled.
void clear_around(WindowRect place, WindowPixels window) {
    fill_rows(window, 0, place.y, 0, window.width_px);
    fill_rows(window, place.y + place.height, window.height_px, 0, window.width_px);
    fill_rows(window, place.y, place.y + place.height, 0, place.x);
    fill_rows(window, place.y, place.y + place.height, place.x + place.width, window.width_px);
}

}  // namespace platform
