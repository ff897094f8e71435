/*
 * Gives the editor's frame around a picture and the drawing area inside it, in screen pixels;
 * drawing_area_pixels starts from frame_pixels and moves each side in by one frame width.
 */
#include "pictures/drawing_area.h"

#include "platform/screen/video_mode.h"

namespace pictures {

PixelArea frame_pixels(PictureMode mode) {
    const platform::ModeInfo& screen = platform::mode_info(video_mode_of(mode));
    if (!screen.graphic) {
        // Cells count from 1, so left column 41 with 8-pixel cells starts at (41-1)*8 = 320. The
        // right edge is the last pixel of column 80, which is 80*8-1 = 639.
        return PixelArea{(frame_left_column - 1) * screen.cell_width_px, (frame_top_row - 1) * screen.cell_height_px,
                         frame_right_column * screen.cell_width_px - 1, frame_bottom_row * screen.cell_height_px - 1};
    }
    const platform::PixelPoint corner = platform::to_physical(screen, drawing_window, frame_left, frame_top);
    const platform::PixelPoint opposite = platform::to_physical(screen, drawing_window, frame_right, frame_bottom);
    return PixelArea{corner.x, corner.y, opposite.x, opposite.y};
}

PixelArea drawing_area_pixels(PictureMode mode) {
    const PixelArea frame = frame_pixels(mode);
    const platform::ModeInfo& screen = platform::mode_info(video_mode_of(mode));
    // The frame is one pixel wide on a graphic screen and one cell wide in characters.
    const int across = screen.graphic ? 1 : screen.cell_width_px;
    const int down = screen.graphic ? 1 : screen.cell_height_px;
    return PixelArea{frame.left + across, frame.top + down, frame.right - across, frame.bottom - down};
}

}  // namespace pictures
