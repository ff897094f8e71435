#pragma once
// A graphic screen in a terminal: the picture drawn with upper half blocks, two pixels
// of the scaled picture in each cell (the top one as the glyph's colour, the bottom one
// as the cell's), and the characters written at text positions drawn as themselves, so
// that menus and prompts stay readable at any terminal size.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/screen/display.h"
#include "platform/screen/rgb_image.h"

namespace platform {

struct TerminalCell {
    char32_t glyph = U' ';
    Rgb ink;
    Rgb paper;
    bool operator==(const TerminalCell&) const = default;
};

// Where the picture lies in a terminal of `columns` x `rows`: as close to a PC monitor's
// 4:3 shape as the terminal allows (a cell is taken as twice as high as wide), never
// smaller than the 80 x 25 text grid, centred.
struct PictureArea {
    int left = 0;
    int top = 0;
    int columns = 0;
    int rows = 0;
};
PictureArea picture_area(int columns, int rows);

// The cells of `area` (row by row) for the rendered `image` of `display`. A pixel region
// that holds anything but black shows its most frequent colour other than black, so
// that lines one pixel thin survive the scaling down.
void compose_picture(const Display& display, const RgbImage& image, PictureArea area,
                     std::vector<TerminalCell>& cells);

// The terminal's colour escape for a foreground (true) or background colour: 24-bit
// where the terminal says it has it, else the nearest of the 256-colour cube.
std::string colour_escape(Rgb colour, bool foreground, bool true_colour);

// Whether the terminal declares 24-bit colour (COLORTERM truecolor or 24bit).
bool terminal_has_true_colour();

}  // namespace platform
