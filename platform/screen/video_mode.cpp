#include "platform/screen/video_mode.h"

#include <array>

namespace platform {

namespace {

constexpr unsigned on(Adapter adapter) { return 1U << static_cast<unsigned>(adapter); }

// Text modes keep their characters in the text screen's cells; their memory layout is
// listed for completeness, but only the graphic modes hold bytes in video memory.
constexpr std::array<ModeInfo, 4> modes = {{
    {VideoMode::text_colour, "text", false, screen_columns, screen_rows, CellFont::font_8x14, 8, 14,
     0xB800, 2 * screen_columns, 1, 1, 0, 2 * screen_columns * screen_rows, 16, Colouring::palette,
     on(Adapter::ega) | on(Adapter::cga)},
    {VideoMode::text_mono, "mono text", false, screen_columns, screen_rows, CellFont::font_8x14, 8, 14,
     0xB000, 2 * screen_columns, 1, 1, 0, 2 * screen_columns * screen_rows, 16, Colouring::monochrome,
     on(Adapter::mono)},
    // Four planes of a 64 KB segment window each; a scan line is 80 bytes, the leftmost
    // pixel in the top bit, bit p of a pixel's attribute in plane p.
    {VideoMode::ega, "EGA", true, screen_columns, screen_rows, CellFont::font_8x14, 8, 14,
     0xA000, 80, 4, 1, 0, 0x10000, 16, Colouring::palette, on(Adapter::ega)},
    // One 16 KB window: even scan lines from offset 0, odd ones from offset 8192.
    {VideoMode::cga, "CGA", true, screen_columns, screen_rows, CellFont::font_8x8, 8, 8,
     0xB800, 80, 1, 2, 8192, 0x4000, 2, Colouring::two_colour, on(Adapter::ega) | on(Adapter::cga)},
}};

constexpr bool table_is_in_enum_order() {
    for (std::size_t i = 0; i < modes.size(); ++i)
        if (static_cast<std::size_t>(modes[i].mode) != i) return false;
    return true;
}
static_assert(table_is_in_enum_order(), "the table of modes is indexed by VideoMode");

constexpr bool graphic_layouts_fit() {
    for (const ModeInfo& m : modes) {
        if (!m.graphic) continue;
        if (m.width_px() != 8 * m.bytes_per_line) return false;
        const int lines_per_bank = (m.height_px() + m.banks - 1) / m.banks;
        const int bank_span = m.banks == 1 ? lines_per_bank * m.bytes_per_line
                                           : (m.banks - 1) * m.bank_size_bytes + lines_per_bank * m.bytes_per_line;
        if (m.banks > 1 && lines_per_bank * m.bytes_per_line > m.bank_size_bytes) return false;
        if (bank_span > m.memory_bytes) return false;
    }
    return true;
}
static_assert(graphic_layouts_fit(), "every scan line of a graphic mode lies inside its video memory");

constexpr bool cells_fit_fonts() {
    for (const ModeInfo& m : modes)
        if (m.cell_width_px != 8 || m.cell_height_px != font_height_px(m.font)) return false;
    return true;
}
static_assert(cells_fit_fonts(), "a cell is one glyph of the mode's font");

struct AdapterInfo {
    Adapter adapter;
    std::string_view name;
    VideoMode text_mode;
    std::uint8_t port_low_byte;
};

constexpr std::array<AdapterInfo, 3> adapters = {{
    {Adapter::ega, "ega", VideoMode::text_colour, 0xD4},
    {Adapter::cga, "cga", VideoMode::text_colour, 0xD4},
    {Adapter::mono, "mono", VideoMode::text_mono, 0xB4},
}};

constexpr bool adapters_in_enum_order() {
    for (std::size_t i = 0; i < adapters.size(); ++i)
        if (static_cast<std::size_t>(adapters[i].adapter) != i) return false;
    return true;
}
static_assert(adapters_in_enum_order(), "the table of adapters is indexed by Adapter");

const AdapterInfo& info(Adapter adapter) { return adapters[static_cast<std::size_t>(adapter)]; }

}  // namespace

const ModeInfo& mode_info(VideoMode mode) { return modes[static_cast<std::size_t>(mode)]; }

VideoMode text_mode_of(Adapter adapter) { return info(adapter).text_mode; }

std::uint8_t bios_port_low_byte(Adapter adapter) { return info(adapter).port_low_byte; }

std::optional<Adapter> adapter_named(std::string_view name) {
    for (const AdapterInfo& a : adapters)
        if (a.name == name) return a.adapter;
    return std::nullopt;
}

std::string_view adapter_name(Adapter adapter) { return info(adapter).name; }

}  // namespace platform
