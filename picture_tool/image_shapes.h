#pragma once
// Reshaping a screen's picture for a PNG: a part of it, the 4:3 shape of a monitor, larger.
#include "pictures/drawing_area.h"
#include "platform/screen/rgb_image.h"
#include "platform/screen/video_mode.h"

namespace slpic {

// The pixels of `area` alone.
platform::RgbImage cut_out(const platform::RgbImage& image, const pictures::PixelArea& area);

// The picture with square pixels, as the pixels of `mode` look on a 4:3 monitor: as wide,
// and as many lines as its height on the monitor takes (each line repeated as needed).
platform::RgbImage with_square_pixels(const platform::RgbImage& image, const platform::ModeInfo& mode);

// Every pixel `scale` x `scale` pixels.
platform::RgbImage enlarged(const platform::RgbImage& image, int scale);

}  // namespace slpic
