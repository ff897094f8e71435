#pragma once
// Where the picture of the display sits in the window and how its pixels are enlarged.
// A PC monitor showed every mode on the same 4:3 glass, so 640x350 and 640x200 both fill
// a 4:3 place; the place is a whole multiple of that shape, so that every column of the
// picture becomes the same number of window columns, and each window pixel shows the
// picture pixel under its top left corner (no blending: pixels stay sharp).
#include <cstdint>
#include <span>
#include <vector>

#include "platform/screen/rgb_image.h"

namespace platform {

struct WindowRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const WindowRect&) const = default;
};

// The height of the 4:3 monitor shape `width_px` wide.
constexpr int monitor_height_px(int width_px) { return width_px * 3 / 4; }

// The place, centred in a window `window_width_px` x `window_height_px`, of a picture
// `picture_width_px` wide: the monitor shape at the largest whole multiple that fits;
// when not even the single size fits, the largest 4:3 shape that does.
WindowRect picture_place(int window_width_px, int window_height_px, int picture_width_px);

// The whole multiple of the monitor shape a window opens at: the largest that fits
// comfortably into the desktop's usable area, at least 1.
int opening_scale(int usable_width_px, int usable_height_px, int picture_width_px);

// The first of the `place_length` window lines that show line `line` of `picture_length`
// picture lines (rows or columns); line `picture_length` gives `place_length`.
int first_window_line(int line, int picture_length, int place_length);

// The layout of a 32-bit window pixel: where red, green and blue sit.
struct PixelLayout {
    int red_shift = 16;
    int green_shift = 8;
    int blue_shift = 0;
};

// The pixels of the window's drawing surface, borrowed for a call.
struct WindowPixels {
    std::uint32_t* pixels = nullptr;
    int pitch_px = 0;  // pixels from one row to the next
    int width_px = 0;
    int height_px = 0;
    PixelLayout layout;
};

// Enlarges picture rows [first_row, end_row) into their place in `window`; returns the
// window rectangle they cover.
WindowRect scale_rows(const RgbImage& picture, int first_row, int end_row, WindowRect place, WindowPixels window);

// Fills the window with black outside `place`.
void clear_around(WindowRect place, WindowPixels window);

}  // namespace platform
