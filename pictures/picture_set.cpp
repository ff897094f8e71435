/*
 * Loads, shows and writes a picture set of one mode. load_picture_set reads the mode's files
 * through the memory image, palette line and character picture readers. It wraps each read in
 * naming_failures, so any RunTimeError carries the file it came from. show_on copies a loaded set
 * to a console or a display, and add_picture_set turns a set back into file contents for a
 * FileSetOutput. modes_present tells which modes have their files present before any file is read.
 */
#include "pictures/picture_set.h"

#include <cctype>

#include "pictures/character_picture.h"
#include "pictures/memory_image.h"
#include "pictures/palette_lines.h"
#include "platform/numbers/numbers.h"
#include "platform/run_time_error.h"

namespace pictures {

namespace {

constexpr long long no_colour_value = -1;
// Far beyond 63; only keeps an enormous number from overflowing.
constexpr long long largest_checked = 1'000'000;
constexpr int largest_colour_value = 63;
constexpr int first_picture_row = 1;
constexpr int first_picture_column = 41;
constexpr std::uint8_t all_planes = 0x0F;

std::size_t memory_bytes_of(platform::VideoMode mode) {
    return static_cast<std::size_t>(platform::mode_info(mode).memory_bytes);
}

// Runs `read` on the file `file_name`; a failure that names no file is given that name.
template <typename Read>
auto naming_failures(const std::string& file_name, Read read) {
    // The error is caught by reference and rethrown with a bare throw, so the name set here
    // travels with the same exception object; a name the reader already gave is kept.
    try {
        return read();
    } catch (platform::RunTimeError& error) {
        if (error.file.empty()) error.file = file_name;
        throw;
    }
}

std::vector<std::uint8_t> load_image(const platform::DosFiles& files, std::string_view name,
                                     std::string_view extension, PictureMode mode) {
    const std::string file_name = picture_file_name(name, extension);
    return naming_failures(file_name, [&] {
        // The capacity is the whole video memory of the picture's mode, so a header that announces
        // more bytes than that is refused with error 5.
        return load_memory_image(files, file_name, memory_bytes_of(video_mode_of(mode))).bytes;
    });
}

// A console and a display take the same calls.
template <typename Screen>
void show_on(Screen& screen, const PictureSet& set) {
    switch (set.mode) {
        case PictureMode::ega:
            for (std::size_t i = 0; i < set.palette.size(); ++i)
                screen.set_palette(first_palette_attribute + static_cast<int>(i), set.palette[i]);
            for (std::size_t plane = 0; plane < set.planes.size(); ++plane) {
                // Selecting only bit `plane` makes each copy_in land in that one plane; plane 2,
                // for example, uses mask 0x04.
                screen.set_map_mask(static_cast<std::uint8_t>(1U << plane));
                screen.copy_in(ega_segment, 0, set.planes[plane]);
            }
            // Restores all four planes, so that later drawing writes every plane again.
            screen.set_map_mask(all_planes);
            break;
        case PictureMode::cga: screen.copy_in(cga_segment, 0, set.cga_image); break;
        case PictureMode::character:
            for (std::size_t i = 0; i < set.rows.size(); ++i) {
                // Row i of the set goes to screen row 1+i at column 41, so thirteen rows fill
                // screen rows 1-13.
                screen.locate(first_picture_row + static_cast<int>(i), first_picture_column);
                screen.print_glyphs(set.rows[i]);
            }
            break;
    }
}

}  // namespace

char mode_letter(PictureMode mode) {
    switch (mode) {
        case PictureMode::ega: return 'E';
        case PictureMode::cga: return 'C';
        case PictureMode::character: return 'M';
    }
    // Reached only for a value outside the three enumerators.
    return 'E';
}

std::optional<PictureMode> mode_of_letter(char letter) {
    switch (std::toupper(static_cast<unsigned char>(letter))) {
        case 'E': return PictureMode::ega;
        case 'C': return PictureMode::cga;
        case 'M': return PictureMode::character;
        default: return std::nullopt;
    }
}

platform::VideoMode video_mode_of(PictureMode mode) {
    switch (mode) {
        case PictureMode::ega: return platform::VideoMode::ega;
        case PictureMode::cga: return platform::VideoMode::cga;
        case PictureMode::character: return platform::VideoMode::text_colour;
    }
    return platform::VideoMode::text_colour;
}

std::vector<PictureMode> modes_present(const platform::DosFiles& files, std::string_view name) {
    std::vector<PictureMode> modes;
    bool ega = files.exists(picture_file_name(name, palette_extension));
    // Once a file is missing, the && stops looking for more; mode E needs .GR5 and every plane
    // file.
    for (const auto extension : ega_plane_extensions) ega = ega && files.exists(picture_file_name(name, extension));
    if (ega) modes.push_back(PictureMode::ega);
    if (files.exists(picture_file_name(name, cga_image_extension))) modes.push_back(PictureMode::cga);
    if (files.exists(picture_file_name(name, character_picture_extension))) modes.push_back(PictureMode::character);
    return modes;
}

// Numbers far out of range give -1, which load_picture_set then refuses with error 5, like any
// other value outside 0-63.
int colour_value_of(float number) {
    return static_cast<int>(platform::whole_in_range(number, -largest_checked, largest_checked, no_colour_value));
}

PictureSet load_picture_set(const platform::DosFiles& files, std::string_view name, PictureMode mode) {
    PictureSet set;
    set.mode = mode;
    switch (mode) {
        case PictureMode::ega: {
            set.palette = naming_failures(picture_file_name(name, palette_extension), [&] {
                PaletteLinesReader palette(files, picture_file_name(name, palette_extension));
                std::array<int, palette_line_count> values{};
                // Exactly fifteen values are read. A file with fewer ends in 62 from next(), and
                // lines after the fifteenth are never read.
                for (auto& value : values) {
                    value = colour_value_of(palette.next());
                    if (value < 0 || value > largest_colour_value)
                        throw platform::RunTimeError{platform::error_numbers::illegal_function_call};
                }
                return values;
            });
            // Planes load in order 0-3, and the first file that fails stops the load; load_image
            // makes its RunTimeError name that file.
            for (std::size_t plane = 0; plane < set.planes.size(); ++plane)
                set.planes[plane] = load_image(files, name, ega_plane_extensions[plane], mode);
            break;
        }
        case PictureMode::cga: set.cga_image = load_image(files, name, cga_image_extension, mode); break;
        case PictureMode::character: {
            const std::string rows_name = picture_file_name(name, character_picture_extension);
            set.rows = naming_failures(rows_name, [&] {
                auto rows = load_character_picture(files, rows_name);
                // A file that ends early gives fewer rows instead of a failure in the reader, so
                // the row count is checked here.
                if (rows.size() < static_cast<std::size_t>(character_picture_rows))
                    throw platform::RunTimeError{platform::error_numbers::input_past_end};
                return rows;
            });
            break;
        }
    }
    return set;
}

void show_picture_set(platform::Console& console, const PictureSet& set) { show_on(console, set); }

void show_picture_set(platform::Display& display, const PictureSet& set) { show_on(display, set); }

void add_picture_set(platform::FileSetOutput& output, std::string_view name, const PictureSet& set) {
    const auto add = [&](std::string_view extension, std::string_view bytes) {
        const std::string file_name = picture_file_name(name, extension);
        platform::naming_file(file_name, [&] { output.add(file_name, bytes); });
    };
    // Each file's bytes are built first and then handed to `output` under the name plus the
    // extension; for mode E, the four plane images go before the palette lines.
    switch (set.mode) {
        case PictureMode::ega:
            for (std::size_t plane = 0; plane < set.planes.size(); ++plane)
                add(ega_plane_extensions[plane], memory_image_file(ega_segment, set.planes[plane]));
            add(palette_extension, palette_lines_file(set.palette));
            break;
        case PictureMode::cga: add(cga_image_extension, memory_image_file(cga_segment, set.cga_image)); break;
        case PictureMode::character: add(character_picture_extension, character_picture_file(set.rows)); break;
    }
}

}  // namespace pictures
