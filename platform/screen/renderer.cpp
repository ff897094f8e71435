/*
 * Turns the display's state into an RGB image of three bytes a pixel, sized to the mode first.
 * Graphic modes build each pixel's value from one bit of every plane and look it up in a colour
 * table made once per call; text modes paint each cell's glyph rows, set bits in ink and clear
 * bits in paper, with colours from the palette or from monochrome attribute rules.
 */
#include "platform/screen/renderer.h"

#include <array>

#include "platform/screen/font.h"

namespace platform {

namespace {

void put(std::uint8_t* at, Rgb colour) {
    at[0] = colour.red;
    at[1] = colour.green;
    at[2] = colour.blue;
}

// Pixels through the palette (EGA) or black and white (CGA), a byte column at a time.
void render_pixels(const Display& display, RgbImage& image) {
    const ModeInfo& m = display.mode_info();
    const VideoMemory& memory = display.memory();
    std::array<Rgb, palette_attributes> colours{};
    // Values past the mode's colour count stay black; a two-colour mode shows 0 as black and any
    // other value as CGA white.
    for (int value = 0; value < m.colours && value < palette_attributes; ++value) {
        if (m.colouring == Colouring::two_colour)
            colours[static_cast<std::size_t>(value)] = value ? cga_white : Rgb{};
        else
            colours[static_cast<std::size_t>(value)] = display.palette().rgb(value);
    }
    // Only the mode's planes are filled in; the other spans stay empty and are never indexed.
    std::array<std::span<const std::uint8_t>, 4> planes{};
    for (int p = 0; p < m.planes; ++p) planes[static_cast<std::size_t>(p)] = memory.plane(p);

    std::uint8_t* out = image.bytes.data();
    for (int y = 0; y < m.height_px(); ++y) {
        const std::size_t line = memory.line_offset(y);
        // out never resets per row, so it stays on row y only while the byte columns' eight pixels
        // each fill exactly one image row.
        for (int column = 0; column < m.bytes_per_line; ++column) {
            std::array<std::uint8_t, 4> bytes{};
            for (int p = 0; p < m.planes; ++p)
                bytes[static_cast<std::size_t>(p)] = planes[static_cast<std::size_t>(p)][line + static_cast<std::size_t>(column)];
            for (int bit = 7; bit >= 0; --bit) {
                int value = 0;
                // Plane p supplies bit p of the value: with planes 0 and 2 set at this bit, the
                // value is 5.
                for (int p = 0; p < m.planes; ++p) value |= ((bytes[static_cast<std::size_t>(p)] >> bit) & 1) << p;
                put(out, colours[static_cast<std::size_t>(value)]);
                out += 3;
            }
        }
    }
}

struct CellColours {
    Rgb ink;
    Rgb paper;
    bool underline = false;
};

// A monochrome monitor knows only attributes: foreground 0 on background 7 is reversed,
// foreground 0 on 0 is hidden, foreground 1 is underlined, the bright bit brightens.
CellColours mono_colours(const Cell& cell) {
    // The blink offset is removed first, so a blinking cell gets the same colours as a steady one.
    const int foreground = cell.foreground % blink_offset;
    const Rgb lit = foreground & 8 ? mono_bright : mono_normal;
    // Example: foreground 9 gives bright ink on black and is underlined, since 9 & 7 is 1;
    // foreground 0 on 7 gives black on normal.
    if ((foreground & 7) == 0 && cell.background == 7) return {Rgb{}, mono_normal};
    if ((foreground & 7) == 0) return {Rgb{}, Rgb{}};
    return {lit, Rgb{}, (foreground & 7) == 1};
}

CellColours text_colours(const Display& display, const Cell& cell) {
    if (display.mode_info().colouring == Colouring::monochrome) return mono_colours(cell);
    // Only the ink drops the blink offset; the background goes to the palette as it is.
    return {display.palette().rgb(cell.foreground % blink_offset), display.palette().rgb(cell.background)};
}

// Cells drawn with the mode's font, always 8x14 in the text modes.
void render_cells(const Display& display, RgbImage& image) {
    const ModeInfo& m = display.mode_info();
    const TextScreen& text = display.text();
    const auto stride = static_cast<std::size_t>(image.width_px) * 3;
    for (int row = 1; row <= m.rows; ++row) {
        for (int column = 1; column <= m.columns; ++column) {
            const Cell& cell = text.cell(row, column);
            const CellColours colours = text_colours(display, cell);
            const std::span<const std::uint8_t> rows = glyph(m.font, cell.code);
            // Rows and columns count from 1, so cell (1, 1) starts at byte 0 and each cell row
            // lies cell_height_px image lines lower.
            std::uint8_t* top = image.bytes.data() + static_cast<std::size_t>((row - 1) * m.cell_height_px) * stride +
                                static_cast<std::size_t>((column - 1) * m.cell_width_px) * 3;
            for (int line = 0; line < m.cell_height_px; ++line) {
                std::uint8_t pattern = rows[static_cast<std::size_t>(line)];
                // The underline of a monochrome monitor is the cell's last but one line.
                if (colours.underline && line == m.cell_height_px - 2) pattern = 0xFF;
                std::uint8_t* at = top + static_cast<std::size_t>(line) * stride;
                // Reading from bit 7 down puts the top bit at the left, as the glyph tables store
                // it.
                for (int bit = 7; bit >= 0; --bit, at += 3) put(at, (pattern >> bit) & 1 ? colours.ink : colours.paper);
            }
        }
    }
}

}  // namespace

void render(const Display& display, RgbImage& image) {
    const ModeInfo& m = display.mode_info();
    image.resize(m.width_px(), m.height_px());
    if (m.graphic)
        render_pixels(display, image);
    else
        render_cells(display, image);
}

}  // namespace platform
