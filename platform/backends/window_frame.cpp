#include "platform/backends/window_frame.h"

#include <algorithm>
#include <cstring>

#include "platform/screen/renderer.h"

namespace platform {
namespace {

// The BIOS cursor of the 14-line EGA text cells covers lines 11 and 12.
constexpr int cursor_lines_above_bottom = 3;
constexpr int cursor_lines = 2;
constexpr int bright_bit = 8;

Rgb cursor_colour(const Display& display, const Cell& cell) {
    const int foreground = cell.foreground % blink_offset;
    if (display.mode_info().colouring == Colouring::monochrome) return foreground & bright_bit ? mono_bright : mono_normal;
    return display.palette().rgb(foreground);
}

}  // namespace

bool cursor_blink_shows(std::chrono::steady_clock::duration since) {
    return (since / cursor_blink_half_period) % 2 == 0;
}

void draw_text_cursor(const Display& display, RgbImage& picture) {
    const ModeInfo& mode = display.mode_info();
    if (mode.graphic) return;
    const TextScreen& text = display.text();
    const int row = std::clamp(text.cursor_row(), 1, mode.rows);
    const int column = std::clamp(text.cursor_column(), 1, mode.columns);
    const Rgb colour = cursor_colour(display, text.cell(row, column));
    const int top = (row - 1) * mode.cell_height_px + mode.cell_height_px - cursor_lines_above_bottom;
    const int left = (column - 1) * mode.cell_width_px;
    for (int y = top; y < top + cursor_lines && y < picture.height_px; ++y) {
        std::uint8_t* at = picture.bytes.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width_px) +
                                                    static_cast<std::size_t>(left)) * 3;
        for (int x = 0; x < mode.cell_width_px; ++x, at += 3) {
            at[0] = colour.red;
            at[1] = colour.green;
            at[2] = colour.blue;
        }
    }
}

std::vector<RowRun> changed_rows(const RgbImage& before, const RgbImage& after) {
    std::vector<RowRun> runs;
    const auto stride = static_cast<std::size_t>(after.width_px) * 3;
    for (int row = 0; row < after.height_px; ++row) {
        const std::size_t offset = static_cast<std::size_t>(row) * stride;
        if (std::memcmp(before.bytes.data() + offset, after.bytes.data() + offset, stride) == 0) continue;
        if (!runs.empty() && runs.back().end == row)
            runs.back().end = row + 1;
        else
            runs.push_back({row, row + 1});
    }
    return runs;
}

}  // namespace platform
