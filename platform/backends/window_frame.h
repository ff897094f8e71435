#pragma once
// What the window adds to the picture of the display, which render() draws still: the
// blinking of the text cursor and of blinking text, as an EGA blinks them. And how it
// finds what changed between two frames, so that only changed rows are enlarged and sent
// to the screen.
#include <chrono>
#include <vector>

#include "platform/screen/display.h"
#include "platform/screen/rgb_image.h"

namespace platform {

// The EGA blinks, free running, the cursor every 8 frames of its 60 Hz and blinking text
// every 16: a half period each is shown, the other hidden.
inline constexpr std::chrono::microseconds cursor_blink_half_period{133'333};
inline constexpr std::chrono::microseconds text_blink_half_period{2 * cursor_blink_half_period};

// Whether something blinking with `half_period` shows `since` the blinking began.
bool blink_shows(std::chrono::steady_clock::duration since, std::chrono::microseconds half_period);

// Draws the text cursor into `picture` (made by render() from `display`): in text modes
// an underline over the cell's last lines but one, in the colour of the cell's
// characters, as the BIOS sets it up; graphic modes show no cursor.
void draw_text_cursor(const Display& display, RgbImage& picture);

// Whether a text mode shows any blinking character.
bool has_blinking_text(const Display& display);
// Draws the blinking characters of a text mode in their hidden phase: their cells in
// their background colour only.
void hide_blinking_text(const Display& display, RgbImage& picture);

// Rows [first, end) of a picture.
struct RowRun {
    int first = 0;
    int end = 0;
    bool operator==(const RowRun&) const = default;
};

// The runs of rows in which `after` differs from `before` (of the same size).
std::vector<RowRun> changed_rows(const RgbImage& before, const RgbImage& after);

}  // namespace platform
