#pragma once
// Drawing into the pixels of video memory under a clip rectangle, all in physical pixels
// and pixel values (ModeInfo::pixel_value). Nothing outside the clip is ever touched;
// the clip must lie inside the screen.
#include "platform/screen/video_memory.h"

namespace platform {

// Both corners included.
struct ClipRect {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;

    bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    bool empty() const { return right < left || bottom < top; }
    bool operator==(const ClipRect&) const = default;
};

// The whole screen of `mode`.
ClipRect whole_screen(const ModeInfo& mode);
// The rectangle with corners (x0, y0) and (x1, y1) in any order, cut to `within`.
ClipRect clip_between(int x0, int y0, int x1, int y1, const ClipRect& within);

void draw_pixel(VideoMemory& memory, const ClipRect& clip, PixelPoint at, int value);
// A straight line with both end points.
void draw_line(VideoMemory& memory, const ClipRect& clip, PixelPoint from, PixelPoint to, int value);
// The outline, one pixel wide, of the rectangle with opposite corners `a` and `b`.
void draw_box(VideoMemory& memory, const ClipRect& clip, PixelPoint a, PixelPoint b, int value);
// The rectangle with opposite corners `a` and `b`, outline included.
void fill_box(VideoMemory& memory, const ClipRect& clip, PixelPoint a, PixelPoint b, int value);
// The outline of the ellipse around `centre` with horizontal radius
// `horizontal_radius_px` and vertical radius horizontal_radius_px * `vertical_ratio`,
// each rounded to whole pixels. The outline is closed (neighbouring pixels touch at least
// at a corner), so a fill started inside stays inside. Radius 0 is the centre pixel.
void draw_ellipse(VideoMemory& memory, const ClipRect& clip, PixelPoint centre, double horizontal_radius_px,
                  double vertical_ratio, int value);
// Boundary fill: from `start`, every pixel reachable through horizontal and vertical
// neighbours without crossing a pixel of value `border` and without leaving the clip
// takes `fill`. A start on the border or outside the clip fills nothing. Scanline spans,
// no recursion; its working memory is a byte per pixel of the clip and a stack of at
// most two seeds per pixel of it.
void boundary_fill(VideoMemory& memory, const ClipRect& clip, PixelPoint start, int fill, int border);

}  // namespace platform
