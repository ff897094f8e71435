#pragma once
// Drawing coordinates: a program may describe the whole screen in a window of logical
// coordinates of its own and have them mapped onto the physical pixels of any mode.
#include "platform/screen/video_memory.h"
#include "platform/screen/video_mode.h"

namespace platform {

// Logical x runs from 0 at the left edge to `right` at the right edge, logical y from 0
// at the top to `bottom` at the bottom edge (y grows downwards).
struct LogicalWindow {
    double right = 0;
    double bottom = 0;

    // Physical pixels per logical unit.
    double x_scale(const ModeInfo& mode) const { return (mode.width_px() - 1) / right; }
    double y_scale(const ModeInfo& mode) const { return (mode.height_px() - 1) / bottom; }
};

// The pixel that logical (x, y) falls on: scaled onto the screen of `mode` and rounded to
// the nearest pixel, halves to the even one. Points outside the window map outside the
// screen; drawing clips them.
PixelPoint to_physical(const ModeInfo& mode, const LogicalWindow& window, double x, double y);

}  // namespace platform
