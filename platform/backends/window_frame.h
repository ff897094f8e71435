#pragma once
// What the window adds to the picture of the display, and how it finds what changed
// between two frames, so that only changed rows are enlarged and sent to the screen.
#include <chrono>
#include <vector>

#include "platform/screen/display.h"
#include "platform/screen/rgb_image.h"

namespace platform {

// The text cursor blinks, free running, as an EGA's does: 8 frames of a 60 Hz monitor
// shown, 8 hidden.
inline constexpr std::chrono::microseconds cursor_blink_half_period{133'333};

// Whether the blinking cursor shows `since` after the window opened.
bool cursor_blink_shows(std::chrono::steady_clock::duration since);

// Draws the text cursor into `picture` (made by render() from `display`): in text modes
// an underline over the cell's last lines but one, in the colour of the cell's
// characters, as the BIOS sets it up; graphic modes show no cursor.
void draw_text_cursor(const Display& display, RgbImage& picture);

// Rows [first, end) of a picture.
struct RowRun {
    int first = 0;
    int end = 0;
    bool operator==(const RowRun&) const = default;
};

// The runs of rows in which `after` differs from `before` (of the same size).
std::vector<RowRun> changed_rows(const RgbImage& before, const RgbImage& after);

}  // namespace platform
