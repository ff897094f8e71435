#pragma once
// The display adapters and video modes of the emulated PC, as one table. Every size
// anywhere else (pixels, cells, memory layout, colours) is read from this table.
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/text_screen.h"

namespace platform {

// The card in the emulated PC. It decides which modes can be set and what the BIOS
// reports about the video controller.
enum class Adapter { ega, cga, mono };

enum class VideoMode {
    text_colour,  // 80x25 text on a colour adapter
    text_mono,    // 80x25 text on a monochrome adapter
    ega,          // 640x350 graphics, 16 attributes through the palette, four bit planes
    cga,          // 640x200 graphics, 2 colours, two interleaved banks
};

// The two fonts of code page 437 the modes draw text with.
enum class CellFont { font_8x8, font_8x14 };
constexpr int font_height_px(CellFont font) { return font == CellFont::font_8x8 ? 8 : 14; }

// How the values of the mode reach the screen.
enum class Colouring {
    palette,     // through the 16 attributes of the EGA palette (text colours included)
    two_colour,  // a pixel is black (0) or white (1)
    monochrome,  // a monochrome monitor: normal, bright, underlined or reversed text
};

struct ModeInfo {
    VideoMode mode;
    std::string_view name;  // as dumps and messages show it
    bool graphic;           // pixels in video memory; otherwise only the cells of the text screen
    int columns;            // text grid
    int rows;
    CellFont font;
    int cell_width_px;
    int cell_height_px;
    std::uint16_t segment;  // where the mode's video memory starts
    int bytes_per_line;     // of one scan line (text modes: of one row of cells)
    int planes;             // bit planes, each addressed by the same offsets
    int banks;              // scan line y lies in bank y % banks...
    int bank_size_bytes;    // ...which starts bank_size_bytes * (y % banks) into the memory
    int memory_bytes;       // bytes of one plane that the segment window holds
    int colours;            // distinct values a pixel (graphic) or a foreground (text) can take
    Colouring colouring;
    unsigned adapters;      // the adapters that can set it, one bit per Adapter

    constexpr int width_px() const { return columns * cell_width_px; }
    constexpr int height_px() const { return rows * cell_height_px; }
    // The ratio of an ellipse's vertical radius to its horizontal one, in pixels, that
    // looks round on the 4:3 screen of a PC monitor (EGA 35/48, CGA 5/12).
    constexpr double round_ratio() const { return 4.0 * height_px() / (3.0 * width_px()); }
    bool settable_on(Adapter adapter) const { return (adapters >> static_cast<unsigned>(adapter)) & 1U; }
    // The value a pixel takes when drawn in `colour`: the attribute in a 16-colour mode;
    // in a two-colour mode every colour but 0 shows white, so that a mark drawn in a
    // colour the mode lacks (the editor's colour 2 there) stays visible over black.
    constexpr int pixel_value(int colour) const {
        if (colours == 2) return colour != 0 ? 1 : 0;
        return colour & (colours - 1);
    }
};

// The entry of `mode` in the table of modes.
const ModeInfo& mode_info(VideoMode mode);

// The text mode an adapter starts in (and returns to when a program ends graphics).
VideoMode text_mode_of(Adapter adapter);

// The byte of the BIOS data area at 0x463: the low byte of the video controller's port
// (0xD4 for colour adapters, 0xB4 for a monochrome one).
std::uint8_t bios_port_low_byte(Adapter adapter);

// The adapter called `name` ("ega", "cga", "mono"), if there is one.
std::optional<Adapter> adapter_named(std::string_view name);
std::string_view adapter_name(Adapter adapter);

}  // namespace platform
