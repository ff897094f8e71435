#include "platform/screen/drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace platform {

ClipRect whole_screen(const ModeInfo& mode) {
    if (!mode.graphic) return ClipRect{};
    return ClipRect{0, 0, mode.width_px() - 1, mode.height_px() - 1};
}

ClipRect clip_between(int x0, int y0, int x1, int y1, const ClipRect& within) {
    ClipRect clip{std::max(std::min(x0, x1), within.left), std::max(std::min(y0, y1), within.top),
                  std::min(std::max(x0, x1), within.right), std::min(std::max(y0, y1), within.bottom)};
    if (clip.empty()) return ClipRect{};
    return clip;
}

void draw_pixel(VideoMemory& memory, const ClipRect& clip, PixelPoint at, int value) {
    if (clip.contains(at.x, at.y)) memory.set_pixel(at.x, at.y, value);
}

namespace {
// The run of row `y` from x0 to x1 (any order), cut to the clip.
void clipped_span(VideoMemory& memory, const ClipRect& clip, int x0, int x1, int y, int value) {
    if (y < clip.top || y > clip.bottom) return;
    const int first = std::max(std::min(x0, x1), clip.left);
    const int last = std::min(std::max(x0, x1), clip.right);
    if (first <= last) memory.fill_span(first, last, y, value);
}

// Far outside every screen, small enough that no distance between two points overflows.
constexpr int far_off_px = 1 << 20;
PixelPoint within_reach(PixelPoint p) {
    return PixelPoint{std::clamp(p.x, -far_off_px, far_off_px), std::clamp(p.y, -far_off_px, far_off_px)};
}
}  // namespace

void draw_line(VideoMemory& memory, const ClipRect& clip, PixelPoint from, PixelPoint to, int value) {
    from = within_reach(from);
    to = within_reach(to);
    if (from.y == to.y) {
        clipped_span(memory, clip, from.x, to.x, from.y, value);
        return;
    }
    // Bresenham's walk, every step to a neighbouring pixel.
    const int dx = std::abs(to.x - from.x);
    const int dy = -std::abs(to.y - from.y);
    const int step_x = from.x < to.x ? 1 : -1;
    const int step_y = from.y < to.y ? 1 : -1;
    int error = dx + dy;
    PixelPoint at = from;
    for (;;) {
        draw_pixel(memory, clip, at, value);
        if (at == to) break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            at.x += step_x;
        }
        if (twice <= dx) {
            error += dx;
            at.y += step_y;
        }
    }
}

void draw_box(VideoMemory& memory, const ClipRect& clip, PixelPoint a, PixelPoint b, int value) {
    const int top = std::min(a.y, b.y);
    const int bottom = std::max(a.y, b.y);
    clipped_span(memory, clip, a.x, b.x, top, value);
    clipped_span(memory, clip, a.x, b.x, bottom, value);
    for (int y = std::max(top + 1, clip.top); y < bottom && y <= clip.bottom; ++y) {
        draw_pixel(memory, clip, {a.x, y}, value);
        draw_pixel(memory, clip, {b.x, y}, value);
    }
}

void fill_box(VideoMemory& memory, const ClipRect& clip, PixelPoint a, PixelPoint b, int value) {
    const int top = std::max(std::min(a.y, b.y), clip.top);
    const int bottom = std::min(std::max(a.y, b.y), clip.bottom);
    for (int y = top; y <= bottom; ++y) clipped_span(memory, clip, a.x, b.x, y, value);
}

void draw_ellipse(VideoMemory& memory, const ClipRect& clip, PixelPoint centre, double horizontal_radius_px,
                  double vertical_ratio, int value) {
    if (clip.empty()) return;
    centre = within_reach(centre);
    auto radius = [](double r) {
        return std::isnan(r) ? 0L : std::lround(std::min(std::abs(r), static_cast<double>(far_off_px)));
    };
    const long a = radius(horizontal_radius_px);
    const long b = radius(std::abs(horizontal_radius_px) * std::abs(vertical_ratio));
    // The outline is the edge of the digital ellipse: on row y (from the centre), the
    // filled ellipse reaches half_width(y) pixels to each side; its edge pixels on that
    // row are those with no filled neighbour in the next row out, plus the outermost.
    // Each row's edge so touches the next row's at a corner, and the outline is closed.
    auto half_width = [&](long y) -> long {
        if (y > b) return -1;
        const double t = static_cast<double>(y) / (static_cast<double>(b) + 0.5);
        return static_cast<long>(std::floor((static_cast<double>(a) + 0.5) * std::sqrt(1.0 - t * t)));
    };
    auto row = [&](long y) {
        const long width = half_width(y);
        const long inner = std::min(half_width(y + 1) + 1, width);
        const int left_outer = centre.x - static_cast<int>(width);
        const int left_inner = centre.x - static_cast<int>(inner);
        const int right_inner = centre.x + static_cast<int>(inner);
        const int right_outer = centre.x + static_cast<int>(width);
        for (int at : {centre.y - static_cast<int>(y), centre.y + static_cast<int>(y)}) {
            clipped_span(memory, clip, left_outer, left_inner, at, value);
            clipped_span(memory, clip, right_inner, right_outer, at, value);
        }
    };
    // Only the rows that fall inside the clip, above the centre and below it.
    auto rows = [&](long first, long last) {
        for (long y = std::max(0L, first); y <= std::min(b, last); ++y) row(y);
    };
    rows(static_cast<long>(centre.y) - clip.bottom, static_cast<long>(centre.y) - clip.top);
    rows(static_cast<long>(clip.top) - centre.y, static_cast<long>(clip.bottom) - centre.y);
}

void boundary_fill(VideoMemory& memory, const ClipRect& clip, PixelPoint start, int fill, int border) {
    if (!clip.contains(start.x, start.y) || memory.pixel(start.x, start.y) == border) return;
    const int width = clip.right - clip.left + 1;
    const int height = clip.bottom - clip.top + 1;
    // What each pixel of the clip is to the fill, read when first needed: open, border,
    // or already filled (a fill colour other than the border colour could otherwise be
    // met again and again).
    enum : std::uint8_t { unread, open, wall, filled };
    std::vector<std::uint8_t> state(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), unread);
    auto at = [&](int x, int y) -> std::uint8_t& {
        return state[static_cast<std::size_t>(y - clip.top) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x - clip.left)];
    };
    auto is_open = [&](int x, int y) {
        std::uint8_t& pixel_state = at(x, y);
        if (pixel_state == unread) pixel_state = memory.pixel(x, y) == border ? wall : open;
        return pixel_state == open;
    };

    // A seed is pushed for the first open pixel of each run next to a filled span; a
    // pixel lies in at most one span of the row above and one of the row below, so the
    // stack never holds more than two seeds a pixel.
    std::vector<PixelPoint> seeds{start};
    while (!seeds.empty()) {
        const PixelPoint seed = seeds.back();
        seeds.pop_back();
        if (!is_open(seed.x, seed.y)) continue;
        int left = seed.x;
        while (left > clip.left && is_open(left - 1, seed.y)) --left;
        int right = seed.x;
        while (right < clip.right && is_open(right + 1, seed.y)) ++right;
        memory.fill_span(left, right, seed.y, fill);
        for (int x = left; x <= right; ++x) at(x, seed.y) = filled;
        for (int y : {seed.y - 1, seed.y + 1}) {
            if (y < clip.top || y > clip.bottom) continue;
            bool in_run = false;
            for (int x = left; x <= right; ++x) {
                const bool open_here = is_open(x, y);
                if (open_here && !in_run) seeds.push_back({x, y});
                in_run = open_here;
            }
        }
    }
}

}  // namespace platform
