#include "picture_tool/picture_making.h"

#include <algorithm>
#include <optional>
#include <string>

#include "picture_tool/colour_choice.h"
#include "picture_tool/fitting.h"
#include "pictures/drawing_area.h"
#include "platform/screen/display.h"
#include "platform/screen/renderer.h"

namespace slpic {

namespace {

using pictures::PictureMode;

constexpr int black_value = 0;
// The value the editor gives attribute 15, the colour of its frame and its text.
constexpr int frame_value = 15;
constexpr int chosen_attributes = 14;  // 1 to 14
constexpr int palette_attributes = 16;
// The editor starts with attribute i showing value i, but attribute 8 black.
constexpr int black_attribute_at_start = 8;

int value_at_start(int attribute) { return attribute == black_attribute_at_start ? black_value : attribute; }

struct AreaPicture {
    PictureMode mode;
    pictures::PixelArea area;
    ColourImage image;  // the whole drawing area
};

AreaPicture fitted(const PngPicture& picture, PictureMode mode) {
    const pictures::PixelArea area = pictures::drawing_area_pixels(mode);
    const PixelShape pixels = monitor_pixel_shape(platform::mode_info(pictures::video_mode_of(mode)));
    return AreaPicture{mode, area, fit_into_area(picture, area.width_px(), area.height_px(), pixels)};
}

// A screen of the mode as the editor saves it with nothing drawn: the frame alone.
platform::Display framed_screen(PictureMode mode) {
    platform::Display display(platform::Adapter::ega);
    display.set_mode(pictures::video_mode_of(mode));
    const pictures::PixelArea frame = pictures::frame_pixels(mode);
    display.box({frame.left, frame.top}, {frame.right, frame.bottom}, pictures::frame_attribute);
    return display;
}

void draw_area(platform::Display& display, const AreaPicture& picture, const std::vector<std::uint8_t>& values) {
    std::size_t i = 0;
    for (int y = 0; y < picture.image.height_px; ++y)
        for (int x = 0; x < picture.image.width_px; ++x) display.set_pixel({picture.area.left + x, picture.area.top + y}, values[i++]);
}

std::vector<std::uint8_t> memory_of(platform::Display& display, std::uint16_t segment, std::size_t count, std::uint8_t plane) {
    std::vector<std::uint8_t> bytes(count);
    display.set_read_map(plane);
    display.copy_out(segment, 0, bytes);
    return bytes;
}

pictures::PictureSet ega_set(const AreaPicture& picture, Dithering dithering) {
    const std::array<int, 2> fixed{black_value, frame_value};
    const std::vector<int> chosen = choose_ega_colours(picture.image, fixed, chosen_attributes);
    std::array<int, palette_attributes> values{};
    for (int attribute = 1; attribute < palette_attributes; ++attribute) values[static_cast<std::size_t>(attribute)] = value_at_start(attribute);
    std::copy(chosen.begin(), chosen.end(), values.begin() + 1);
    values.back() = frame_value;
    std::array<Colour, palette_attributes> colours{};
    for (std::size_t attribute = 0; attribute < colours.size(); ++attribute) colours[attribute] = ega_colour(values[attribute]);

    platform::Display display = framed_screen(picture.mode);
    draw_area(display, picture, map_to_colours(picture.image, colours, dithering));
    pictures::PictureSet set;
    set.mode = picture.mode;
    for (std::size_t plane = 0; plane < set.planes.size(); ++plane)
        set.planes[plane] = memory_of(display, pictures::ega_segment, pictures::ega_plane_image_bytes, static_cast<std::uint8_t>(plane));
    std::copy(values.begin() + 1, values.end(), set.palette.begin());
    return set;
}

pictures::PictureSet cga_set(const AreaPicture& picture, Dithering dithering) {
    constexpr std::array<Colour, 2> black_and_white{Colour{0, 0, 0}, Colour{255, 255, 255}};
    platform::Display display = framed_screen(picture.mode);
    draw_area(display, picture, map_to_colours(grey_of(picture.image), black_and_white, dithering));
    pictures::PictureSet set;
    set.mode = picture.mode;
    set.cga_image = memory_of(display, pictures::cga_segment, pictures::cga_image_bytes, 0);
    return set;
}

// The average of every cell of the text grid over `image` (whose size is a whole number of cells).
ColourImage cell_averages(const ColourImage& image, int cell_width, int cell_height) {
    ColourImage cells(image.width_px / cell_width, image.height_px / cell_height);
    const float share = 1.0f / static_cast<float>(cell_width * cell_height);
    for (int row = 0; row < cells.height_px; ++row) {
        for (int column = 0; column < cells.width_px; ++column) {
            float sum[3] = {0, 0, 0};
            for (int y = 0; y < cell_height; ++y) {
                const float* from = image.at(column * cell_width, row * cell_height + y);
                for (int x = 0; x < cell_width; ++x, from += 3)
                    for (int c = 0; c < 3; ++c) sum[c] += from[c];
            }
            float* cell = cells.at(column, row);
            for (int c = 0; c < 3; ++c) cell[c] = sum[c] * share;
        }
    }
    return cells;
}

ColourImage colour_image_of(const platform::RgbImage& image) {
    ColourImage colours(image.width_px, image.height_px);
    std::copy(image.bytes.begin(), image.bytes.end(), colours.rgb.begin());
    return colours;
}

// How light each shade character shows, measured on the screen that shows character
// pictures: the characters written side by side, drawn, and their cells averaged as a
// picture's cells are.
std::array<Colour, shade_characters.size()> shade_lightness(const platform::ModeInfo& screen) {
    platform::Display display(platform::Adapter::ega);
    display.set_mode(screen.mode);
    display.locate(1, 1);
    display.print_glyphs(std::string(shade_characters.begin(), shade_characters.end()));
    platform::RgbImage image;
    platform::render(display, image);
    const ColourImage cells = cell_averages(grey_of(colour_image_of(image)), screen.cell_width_px, screen.cell_height_px);
    std::array<Colour, shade_characters.size()> shades{};
    for (std::size_t i = 0; i < shades.size(); ++i) {
        const float* cell = cells.at(static_cast<int>(i), 0);
        shades[i] = Colour{cell[0], cell[1], cell[2]};
    }
    return shades;
}

// A picture lighter than the full block shows (its ink is not white) is dimmed as a whole
// until its lightest cell is as light as that, so that white becomes the full block and the
// shades keep their order; a picture no lighter is left as it is.
void dim_to(ColourImage& cells, float lightest_shown) {
    const float lightest = cells.rgb.empty() ? 0.0f : *std::max_element(cells.rgb.begin(), cells.rgb.end());
    if (lightest <= lightest_shown) return;
    const float factor = lightest_shown / lightest;
    for (float& value : cells.rgb) value *= factor;
}

// Every character's cell as the screen shows it, in the order a cell that shows several
// of them (the blank of codes 0, 32 and 255) is taken: the shades first, then by code.
struct DrawnCharacter {
    std::uint8_t code;
    ColourImage cell;
};

std::vector<DrawnCharacter> drawn_characters(const platform::ModeInfo& screen) {
    constexpr int codes = 256;
    constexpr int codes_a_row = 64;
    platform::Display display(platform::Adapter::ega);
    display.set_mode(screen.mode);
    for (int code = 0; code < codes; ++code) {
        display.locate(code / codes_a_row + 1, code % codes_a_row + 1);
        display.print_glyphs(std::string(1, static_cast<char>(code)));
    }
    platform::RgbImage image;
    platform::render(display, image);
    const ColourImage shown = colour_image_of(image);
    std::vector<int> order(shade_characters.begin(), shade_characters.end());
    for (int code = 0; code < codes; ++code)
        if (std::find(order.begin(), order.end(), code) == order.end()) order.push_back(code);
    std::vector<DrawnCharacter> drawn;
    for (const int code : order) {
        DrawnCharacter character{static_cast<std::uint8_t>(code), ColourImage(screen.cell_width_px, screen.cell_height_px)};
        for (int y = 0; y < screen.cell_height_px; ++y)
            std::copy_n(shown.at(code % codes_a_row * screen.cell_width_px, code / codes_a_row * screen.cell_height_px + y),
                        static_cast<std::size_t>(screen.cell_width_px) * 3, character.cell.at(0, y));
        drawn.push_back(std::move(character));
    }
    return drawn;
}

// The character a cell of the picture shows exactly, pixel for pixel, if there is one: so
// that a character picture's own PNG comes back as the characters it was made of.
std::optional<std::uint8_t> character_shown(const ColourImage& image, int left, int top,
                                            const std::vector<DrawnCharacter>& characters) {
    for (const DrawnCharacter& character : characters) {
        bool same = true;
        for (int y = 0; same && y < character.cell.height_px; ++y)
            same = std::equal(character.cell.at(0, y), character.cell.at(0, y) + character.cell.width_px * 3,
                              image.at(left, top + y));
        if (same) return character.code;
    }
    return std::nullopt;
}

pictures::PictureSet character_set(const AreaPicture& picture, Dithering dithering) {
    const platform::ModeInfo& screen = platform::mode_info(pictures::video_mode_of(picture.mode));
    ColourImage cells = cell_averages(grey_of(picture.image), screen.cell_width_px, screen.cell_height_px);
    const auto shades_shown = shade_lightness(screen);
    dim_to(cells, shades_shown.back()[0]);
    const std::vector<std::uint8_t> shades = map_to_colours(cells, shades_shown, dithering);
    const std::vector<DrawnCharacter> characters = drawn_characters(screen);

    const std::string frame_row(pictures::character_picture_columns, static_cast<char>(pictures::frame_character));
    pictures::PictureSet set;
    set.mode = picture.mode;
    set.rows.push_back(frame_row);
    for (int row = 0; row < cells.height_px; ++row) {
        std::string codes(1, static_cast<char>(pictures::frame_character));
        for (int column = 0; column < cells.width_px; ++column) {
            const auto shown = character_shown(picture.image, column * screen.cell_width_px, row * screen.cell_height_px, characters);
            codes += static_cast<char>(
                shown ? *shown : shade_characters[shades[static_cast<std::size_t>(row * cells.width_px + column)]]);
        }
        codes += static_cast<char>(pictures::frame_character);
        set.rows.push_back(std::move(codes));
    }
    set.rows.push_back(frame_row);
    return set;
}

}  // namespace

pictures::PictureSet make_picture_set(const PngPicture& picture, PictureMode mode, Dithering dithering) {
    const AreaPicture area = fitted(picture, mode);
    switch (mode) {
        case PictureMode::ega: return ega_set(area, dithering);
        case PictureMode::cga: return cga_set(area, dithering);
        case PictureMode::character: break;
    }
    return character_set(area, dithering);
}

}  // namespace slpic
