/*
 * Adds the EGA's time-driven effects to a picture that render() made, and finds which pixel rows
 * differ between two frames. blink_shows turns elapsed time into a phase. draw_text_cursor and
 * hide_blinking_text paint over whole cells of an RGB image, in the colours render() gives those
 * cells. has_blinking_text tells whether the text phase matters at all. changed_rows compares two
 * frames row by row and merges adjacent changed rows into runs.
 */
#include "platform/backends/window_frame.h"

#include <algorithm>
#include <cstring>

#include "platform/screen/renderer.h"

namespace platform {
namespace {

// The BIOS cursor of the 14-line EGA text cells covers lines 11 and 12.
constexpr int cursor_lines_above_bottom = 3;
constexpr int cursor_lines = 2;
// In a cell's foreground, bit 3 is brightness and the low three bits are the colour.
constexpr int bright_bit = 8;
constexpr int colour_bits = 7;
// In monochrome, background 7 with foreground colour 0 is reverse video.
constexpr int mono_reversed_background = 7;

bool monochrome(const Display& display) { return display.mode_info().colouring == Colouring::monochrome; }

// The colours render() gives a cell's characters and its background.
Rgb ink_of(const Display& display, const Cell& cell) {
    // A foreground at or above blink_offset marks a blinking character, and the remainder is its
    // colour.
    const int foreground = cell.foreground % blink_offset;
    if (monochrome(display)) return foreground & bright_bit ? mono_bright : mono_normal;
    return display.palette().rgb(foreground);
}

Rgb paper_of(const Display& display, const Cell& cell) {
    if (!monochrome(display)) return display.palette().rgb(cell.background);
    // Only reversed cells get a lit background in monochrome; every other cell's paper is Rgb{}.
    const bool reversed = (cell.foreground & colour_bits) == 0 && cell.background == mono_reversed_background;
    return reversed ? mono_normal : Rgb{};
}

void paint(RgbImage& picture, int left, int top, int width, int height, Rgb colour) {
    // Rows below the picture's bottom are skipped, but columns are not clamped, so callers keep
    // left plus width within the picture's width.
    for (int y = top; y < std::min(top + height, picture.height_px); ++y) {
        // Three bytes per pixel (red, green, blue), with rows of width_px pixels stored one after
        // another.
        std::uint8_t* at = picture.bytes.data() +
                           (static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width_px) + static_cast<std::size_t>(left)) * 3;
        for (int x = 0; x < width; ++x, at += 3) {
            at[0] = colour.red;
            at[1] = colour.green;
            at[2] = colour.blue;
        }
    }
}

}  // namespace

bool blink_shows(std::chrono::steady_clock::duration since, std::chrono::microseconds half_period) {
    // For example, with the cursor's 133'333 µs half period, 300 ms gives 2 whole half periods, an
    // even count, so the cursor shows; 150 ms gives 1, so it is hidden.
    return (since / half_period) % 2 == 0;
}

void draw_text_cursor(const Display& display, RgbImage& picture) {
    const ModeInfo& mode = display.mode_info();
    if (mode.graphic) return;
    const TextScreen& text = display.text();
    // Cursor coordinates are 1-based; clamping keeps an out-of-range cursor on the nearest edge
    // cell.
    const int row = std::clamp(text.cursor_row(), 1, mode.rows);
    const int column = std::clamp(text.cursor_column(), 1, mode.columns);
    // In a 14-line cell, the top is at 14 - 3 = 11 lines into the cell, and 2 lines are painted.
    paint(picture, (column - 1) * mode.cell_width_px,
          (row - 1) * mode.cell_height_px + mode.cell_height_px - cursor_lines_above_bottom, mode.cell_width_px,
          cursor_lines, ink_of(display, text.cell(row, column)));
}

bool has_blinking_text(const Display& display) {
    const ModeInfo& mode = display.mode_info();
    if (mode.graphic) return false;
    for (int row = 1; row <= mode.rows; ++row) {
        for (int column = 1; column <= mode.columns; ++column) {
            // Stops at the first blinking cell found.
            if (display.text().cell(row, column).foreground >= blink_offset) return true;
        }
    }
    return false;
}

void hide_blinking_text(const Display& display, RgbImage& picture) {
    const ModeInfo& mode = display.mode_info();
    if (mode.graphic) return;
    for (int row = 1; row <= mode.rows; ++row) {
        for (int column = 1; column <= mode.columns; ++column) {
            const Cell& cell = display.text().cell(row, column);
            if (cell.foreground < blink_offset) continue;
            // Covers the whole cell with its background, so the character disappears.
            paint(picture, (column - 1) * mode.cell_width_px, (row - 1) * mode.cell_height_px, mode.cell_width_px,
                  mode.cell_height_px, paper_of(display, cell));
        }
    }
}

std::vector<RowRun> changed_rows(const RgbImage& before, const RgbImage& after) {
    std::vector<RowRun> runs;
    const auto stride = static_cast<std::size_t>(after.width_px) * 3;
    for (int row = 0; row < after.height_px; ++row) {
        const std::size_t offset = static_cast<std::size_t>(row) * stride;
        // Unchanged rows are skipped. memcmp reads the same offsets in both images, so `before`
        // must hold at least as many bytes as `after`.
        if (std::memcmp(before.bytes.data() + offset, after.bytes.data() + offset, stride) == 0) continue;
        // A changed row right after the last run extends that run: rows 3, 4 and 7 changing give
        // runs [3,5) and [7,8).
        if (!runs.empty() && runs.back().end == row)
            runs.back().end = row + 1;
        else
            runs.push_back({row, row + 1});
    }
    return runs;
}

}  // namespace platform
