#pragma once
// Where a picture lies on the screen: the frame the editor draws and the drawing area inside
// it, for each kind of picture. docs/picture-files.md shows the same figures in pixels.
#include <cstdint>

#include "pictures/picture_set.h"
#include "platform/screen/logical_coordinates.h"

namespace pictures {

// The graphic modes draw in drawing coordinates: x 0-630, y 0-349 over the whole screen,
// whatever the mode, so that a picture covers the same part of the screen in both.
inline constexpr platform::LogicalWindow drawing_window{630, 349};
// The frame, a one-pixel outline between these corners in drawing coordinates, drawn in
// attribute 15 (white on the CGA screen); the drawing area is the inside of it.
inline constexpr int frame_left = 330;
inline constexpr int frame_top = 1;
inline constexpr int frame_right = 630;
inline constexpr int frame_bottom = 175;
inline constexpr int frame_attribute = 15;

// Character pictures: character 177 in columns 41-80 of rows 1 and 13 and in columns 41 and
// 80 of rows 1-13; the drawing area is rows 2-12, columns 42-79.
inline constexpr std::uint8_t frame_character = 177;
inline constexpr int frame_top_row = 1;
inline constexpr int frame_bottom_row = 13;
inline constexpr int frame_left_column = 41;
inline constexpr int frame_right_column = 80;

// A rectangle of pixels, both corners included.
struct PixelArea {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;

    constexpr int width_px() const { return right - left + 1; }
    constexpr int height_px() const { return bottom - top + 1; }
    constexpr bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// The frame's outline in the pixels of the screen a picture of `mode` is shown on
// (video_mode_of): EGA x 335-639, lines 1-175; CGA x 335-639, lines 1-100; a character
// picture's cells of 8 x 14 pixels, x 320-639, lines 0-181.
PixelArea frame_pixels(PictureMode mode);
// The inside of the frame: EGA x 336-638, lines 2-174 (303 x 173); CGA x 336-638, lines
// 2-99 (303 x 98); a character picture x 328-631, lines 14-167 (38 x 11 cells, 304 x 154).
PixelArea drawing_area_pixels(PictureMode mode);

}  // namespace pictures
