// Where a picture lies on the screen of each mode: the frame and the drawing area inside it,
// in pixels, as docs/picture-files.md gives them.
#include <gtest/gtest.h>

#include "pictures/drawing_area.h"

namespace pictures {
namespace {

TEST(DrawingArea, FrameAndInsideInThePixelsOfEachScreen) {
    const struct {
        PictureMode mode;
        PixelArea frame;
        PixelArea inside;
    } cases[] = {
        {PictureMode::ega, {335, 1, 639, 175}, {336, 2, 638, 174}},
        {PictureMode::cga, {335, 1, 639, 100}, {336, 2, 638, 99}},
        {PictureMode::character, {320, 0, 639, 181}, {328, 14, 631, 167}},
    };
    for (const auto& c : cases) {
        const PixelArea frame = frame_pixels(c.mode);
        const PixelArea inside = drawing_area_pixels(c.mode);
        EXPECT_EQ((std::array{frame.left, frame.top, frame.right, frame.bottom}),
                  (std::array{c.frame.left, c.frame.top, c.frame.right, c.frame.bottom}))
            << mode_letter(c.mode);
        EXPECT_EQ((std::array{inside.left, inside.top, inside.right, inside.bottom}),
                  (std::array{c.inside.left, c.inside.top, c.inside.right, c.inside.bottom}))
            << mode_letter(c.mode);
    }
    EXPECT_EQ(drawing_area_pixels(PictureMode::ega).width_px(), 303);
    EXPECT_EQ(drawing_area_pixels(PictureMode::character).height_px(), 11 * 14);
}

}  // namespace
}  // namespace pictures
