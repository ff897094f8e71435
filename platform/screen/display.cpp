/*
 * Keeps the emulated display's text cells, video memory, palette and clip in step. Text always
 * goes to the text screen; in graphic modes each character is also drawn into its cell's pixels,
 * with every wrap and scroll mirrored there. set_mode resets memory, text window, palette and clip
 * together. Drawing converts colours through the mode's pixel_value, passes the clip along, and
 * does nothing in text modes.
 */
#include "platform/screen/display.h"

#include <algorithm>
#include <string>

#include "platform/screen/font.h"

namespace platform {

// The initialisers read mode_, which works because mode_ is declared before graphic_ and clip_.
Display::Display(Adapter adapter)
    : adapter_(adapter),
      mode_(&platform::mode_info(text_mode_of(adapter))),
      graphic_(mode_->graphic),
      clip_(whole_screen(*mode_)) {
    memory_.reset(*mode_);
}

bool Display::set_mode(VideoMode mode) {
    const ModeInfo& info = platform::mode_info(mode);
    // Returns before touching anything, so a refused mode leaves the display exactly as it was.
    if (!info.settable_on(adapter_)) return false;
    mode_ = &info;
    graphic_ = info.graphic;
    memory_.reset(info);
    text_.set_window(1, scrolling_rows);
    text_.clear();
    palette_.reset();
    clip_ = whole_screen(info);
    // Counted separately so that generation() changes even when a mode set leaves the other
    // counters as they were.
    ++mode_sets_;
    return true;
}

std::uint8_t Display::bios_byte(std::uint16_t offset) const {
    return offset == bios_video_port_offset ? bios_port_low_byte(adapter_) : 0;
}

bool Display::set_palette(int attribute, int value) {
    if (adapter_ != Adapter::ega) return false;
    return palette_.set(attribute, value);
}

// --- Text

void Display::clear() {
    text_.clear();
    if (!graphic_) return;
    const ModeInfo& m = *mode_;
    const int paper = m.pixel_value(text_.background());
    for (int y = 0; y < m.height_px(); ++y) memory_.fill_span(0, m.width_px() - 1, y, paper);
}

void Display::line_end_in_pixels() {
    // The pixels are scrolled first, while the cursor still sits on the window's last row, so the
    // pixel rows move together with the cell rows.
    if (text_.cursor_row() >= text_.window_last_row()) scroll_pixels();
    text_.line_end();
}

void Display::move_to_column(int column) {
    if (!graphic_) {
        text_.move_to_column(column);
        return;
    }
    column = std::clamp(column, 1, mode_->columns);
    // Moving left first ends the line; then blanks are printed, so the skipped cells are also
    // painted in the background colour: from column 3 to column 8 prints 5 blanks.
    if (text_.cursor_column() > column) line_end();
    const int blanks = column - text_.cursor_column();
    if (blanks > 0) print_into_pixels(std::string(static_cast<std::size_t>(blanks), ' '), true);
}

// Character by character, so that every wrap and scroll of the text screen is matched in
// the pixels before the next character is drawn. Only graphic modes come here: text
// modes print whole runs into the cells.
void Display::print_into_pixels(std::string_view text, bool cr_is_line_end) {
    for (const char c : text) {
        if (c == '\r' && cr_is_line_end) {
            line_end_in_pixels();
            continue;
        }
        // A column past the last means the previous character filled the row; wrapping now, before
        // row and column are read, draws the character on the new line.
        if (text_.cursor_column() > mode_->columns) line_end_in_pixels();
        const int row = text_.cursor_row();
        const int column = text_.cursor_column();
        text_.print_glyphs(std::string_view(&c, 1));
        draw_cell(row, column);
    }
}

void Display::draw_cell(int row, int column) {
    const ModeInfo& m = *mode_;
    const Cell& cell = text_.cell(row, column);
    const int ink = m.pixel_value(cell.foreground % blink_offset);
    const int paper = m.pixel_value(cell.background);
    const std::span<const std::uint8_t> rows = glyph(m.font, cell.code);
    // Column and row are 1-based: column 3 with 8-pixel-wide cells starts at x = 16.
    const int x = (column - 1) * m.cell_width_px;
    const int top = (row - 1) * m.cell_height_px;
    for (int line = 0; line < m.cell_height_px; ++line)
        memory_.put_byte_pattern(x, top + line, rows[static_cast<std::size_t>(line)], ink, paper);
}

void Display::scroll_pixels() {
    const ModeInfo& m = *mode_;
    const int cell = m.cell_height_px;
    const int first = text_.window_first_row();
    const int last = text_.window_last_row();
    memory_.move_lines(first * cell, (first - 1) * cell, (last - first) * cell);
    const int paper = m.pixel_value(text_.background());
    for (int y = (last - 1) * cell; y < last * cell; ++y) memory_.fill_span(0, m.width_px() - 1, y, paper);
}

// --- Drawing

int Display::pixel(PixelPoint at) const {
    // Checked against the whole screen, not the clip, so pixels outside the clip still read back.
    if (!whole_screen(*mode_).contains(at.x, at.y)) return 0;
    return memory_.pixel(at.x, at.y);
}

void Display::set_pixel(PixelPoint at, int colour) {
    if (graphic_) draw_pixel(memory_, clip_, at, mode_->pixel_value(colour));
}

void Display::line(PixelPoint from, PixelPoint to, int colour) {
    if (graphic_) draw_line(memory_, clip_, from, to, mode_->pixel_value(colour));
}

void Display::box(PixelPoint a, PixelPoint b, int colour) {
    if (graphic_) draw_box(memory_, clip_, a, b, mode_->pixel_value(colour));
}

void Display::filled_box(PixelPoint a, PixelPoint b, int colour) {
    if (graphic_) fill_box(memory_, clip_, a, b, mode_->pixel_value(colour));
}

void Display::ellipse(PixelPoint centre, double horizontal_radius_px, double vertical_ratio, int colour) {
    if (graphic_) draw_ellipse(memory_, clip_, centre, horizontal_radius_px, vertical_ratio, mode_->pixel_value(colour));
}

void Display::fill(PixelPoint start, int fill_colour, int border_colour) {
    if (graphic_) boundary_fill(memory_, clip_, start, mode_->pixel_value(fill_colour), mode_->pixel_value(border_colour));
}

void Display::clear_clip() {
    // Fills with the raw pixel value 0, not through pixel_value.
    if (graphic_) fill_box(memory_, clip_, {clip_.left, clip_.top}, {clip_.right, clip_.bottom}, 0);
}

}  // namespace platform
