#pragma once
// The display of the emulated PC as a whole: the adapter, the current mode, the text
// screen (cells and cursor), video memory, the palette and the drawing clip. The console
// changes it; a backend is handed it to show and reads it only.
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/screen/drawing.h"
#include "platform/screen/palette.h"
#include "platform/screen/video_memory.h"
#include "platform/screen/video_mode.h"
#include "platform/screen/text_screen.h"

namespace platform {

// The BIOS data area byte that tells the video controller's port (segment 0).
inline constexpr std::uint16_t bios_video_port_offset = 0x463;

class Display {
public:
    // Starts in the adapter's text mode.
    explicit Display(Adapter adapter = Adapter::ega);

    Adapter adapter() const { return adapter_; }
    VideoMode mode() const { return mode_->mode; }
    const ModeInfo& mode_info() const { return *mode_; }

    // Sets `mode` as the BIOS does: video memory cleared, the text screen cleared (the
    // colours kept), the palette back to the text colours, all planes selected for
    // writing and plane 0 for reading, the clip removed. Returns false, and changes
    // nothing, when the adapter cannot show the mode (EGA graphics on a CGA adapter,
    // any graphics or colour text on a monochrome one).
    bool set_mode(VideoMode mode);

    // A byte of the BIOS data area (segment 0). Only the video port byte at 0x463 is
    // kept (0xD4 colour, 0xB4 monochrome); every other byte reads 0.
    std::uint8_t bios_byte(std::uint16_t offset) const;

    // --- Text. The cells keep every character written, in every mode, so that what is
    // shown at a text position can be read back. In a graphic mode each character is
    // also drawn into the pixels of its cell with the mode's font, in the foreground
    // colour on the background colour; scrolling moves the pixels of rows 2-24 up.
    const TextScreen& text() const { return text_; }
    void clear();  // the whole screen (the clip does not apply), cursor to 1,1
    void set_colours(int foreground, int background) { text_.set_colours(foreground, background); }
    void locate(int row, int column) { text_.locate(row, column); }
    // Text modes take the shortest way: a compiler showing its source prints here.
    void print(std::string_view text) {
        if (graphic_)
            print_into_pixels(text, true);
        else
            text_.print(text);
    }
    // Every byte shown as its character, CR included.
    void print_glyphs(std::string_view codes) {
        if (graphic_)
            print_into_pixels(codes, false);
        else
            text_.print_glyphs(codes);
    }
    void line_end() {
        if (graphic_)
            line_end_in_pixels();
        else
            text_.line_end();
    }
    void move_to_column(int column);
    // The rows that scroll (TextScreen::set_window); setting a mode makes them rows 1-24
    // again. In a graphic mode the pixels of the window's rows scroll with them.
    void set_text_window(int first_row, int last_row) { text_.set_window(first_row, last_row); }

    // --- Palette. Attribute 0-15, EGA colour value 0-63; false (nothing changed) for
    // values outside those ranges or when the adapter has no EGA palette.
    const Palette& palette() const { return palette_; }
    bool set_palette(int attribute, int value);

    // --- Video memory and the plane registers (see VideoMemory).
    const VideoMemory& memory() const { return memory_; }
    void set_map_mask(std::uint8_t planes) { memory_.set_map_mask(planes); }
    void set_read_map(std::uint8_t plane) { memory_.set_read_map(plane); }
    std::size_t copy_out(std::uint16_t segment, std::uint16_t offset, std::span<std::uint8_t> out) const {
        return memory_.copy_out(segment, offset, out);
    }
    std::size_t copy_in(std::uint16_t segment, std::uint16_t offset, std::span<const std::uint8_t> in) {
        return memory_.copy_in(segment, offset, in);
    }

    // --- Drawing, in physical pixels, under the clip; colours become pixel values as
    // ModeInfo::pixel_value says. In a text mode nothing is drawn and pixels read 0.
    // The clip rectangle has corners (x0, y0) and (x1, y1) in any order, cut to the screen.
    void set_clip(int x0, int y0, int x1, int y1) { clip_ = clip_between(x0, y0, x1, y1, whole_screen(*mode_)); }
    void remove_clip() { clip_ = whole_screen(*mode_); }
    const ClipRect& clip() const { return clip_; }
    int pixel(PixelPoint at) const;  // 0 outside the screen
    void set_pixel(PixelPoint at, int colour);
    void line(PixelPoint from, PixelPoint to, int colour);
    void box(PixelPoint a, PixelPoint b, int colour);
    void filled_box(PixelPoint a, PixelPoint b, int colour);
    void ellipse(PixelPoint centre, double horizontal_radius_px, double vertical_ratio, int colour);
    void fill(PixelPoint start, int fill_colour, int border_colour);
    void clear_clip();  // every pixel inside the clip to 0

    // Counts every change that shows (cells, cursor, pixels, palette, mode), so that a
    // face can skip presenting an unchanged display by comparing one number.
    std::uint64_t generation() const {
        return text_.generation() + memory_.generation() + palette_.generation() + mode_sets_;
    }

private:
    void print_into_pixels(std::string_view text, bool cr_is_line_end);
    void line_end_in_pixels();
    void draw_cell(int row, int column);  // 1-based, from the text screen's cell
    void scroll_pixels();                  // the window's rows up one row, its last blanked

    Adapter adapter_;
    const ModeInfo* mode_;
    bool graphic_;  // mode_->graphic, kept at hand for the text path
    TextScreen text_;
    VideoMemory memory_;
    Palette palette_;
    ClipRect clip_;
    std::uint64_t mode_sets_ = 0;
};

}  // namespace platform
