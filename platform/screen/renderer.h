#pragma once
// The one picture of the display that every face and dump derives from: graphic modes as
// their pixels through the palette (CGA white on black), text modes drawn with the 8x14
// font in the 16 PC text colours (through the palette) or as a monochrome monitor shows
// them. Blinking text shows steadily and the text cursor is not drawn, so the picture of
// a display is always the same.
#include "platform/screen/display.h"
#include "platform/screen/rgb_image.h"

namespace platform {

// Draws `display` into `image`, resized to the mode's pixel size (640x350 or 640x200);
// the caller owns the image and may hand the same one in frame after frame.
void render(const Display& display, RgbImage& image);

// The colours of a monochrome monitor.
inline constexpr Rgb mono_normal{0xAA, 0xAA, 0xAA};
inline constexpr Rgb mono_bright{0xFF, 0xFF, 0xFF};
inline constexpr Rgb cga_white{0xFF, 0xFF, 0xFF};

}  // namespace platform
