#pragma once
// Fitting a picture into the drawing area so that it keeps its shape on the monitor: the
// largest size that fits, centred, black around it. Pixels need not be square on either
// side (a PNG may say its pixels' shape; an EGA pixel is taller than wide, since 640 x 350
// pixels fill the 4:3 glass of a monitor).
#include "picture_tool/colour_image.h"
#include "picture_tool/png_reader.h"
#include "platform/screen/video_mode.h"

namespace slpic {

// The shape of one pixel, width to height.
struct PixelShape {
    double width = 1;
    double height = 1;
};

// A pixel of `mode` on a 4:3 monitor: EGA 35 wide to 48 high, CGA 5 to 12.
PixelShape monitor_pixel_shape(const platform::ModeInfo& mode);

// Where a picture lies inside an area: its top left corner and its size, in the area's pixels.
struct Placement {
    int left = 0;
    int top = 0;
    int width_px = 0;
    int height_px = 0;
    bool operator==(const Placement&) const = default;
};

// The largest placement of a `width` x `height` picture of `pixels` that keeps its shape in
// an `area_width` x `area_height` area of `area_pixels`, centred (a pixel left over goes to
// the right and the bottom). At least one pixel each way.
Placement place_in_area(int width, int height, PixelShape pixels, int area_width, int area_height,
                        PixelShape area_pixels);

// `picture` brought to `width` x `height` pixels, each new pixel the average of the part of
// the picture it covers (so a picture of the same size comes back exactly as it was).
ColourImage resample(const PngPicture& picture, int width, int height);

// The whole area, `area_width` x `area_height` pixels of `area_pixels`, with `picture`
// placed in it as place_in_area says and black around it.
ColourImage fit_into_area(const PngPicture& picture, int area_width, int area_height, PixelShape area_pixels);

}  // namespace slpic
