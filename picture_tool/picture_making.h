#pragma once
// A picture set made from a picture: fitted into the drawing area with its shape kept, in
// the colours or characters of the mode, and around it what the editor saves when nothing
// has been drawn: the frame, black, and (EGA) the palette it starts with for every
// attribute the picture does not need.
//   E: attribute 0 stays black and attribute 15 the frame's colour (value 15), in which the
//      editor also writes all its text; attributes 1-14 get the EGA colours that serve the
//      picture best.
//   C: white where the picture is light, black where it is dark (by luma).
//   M: for every cell of 8 x 14 pixels the character it shows, when it shows one exactly
//      as the screen draws it (a character picture's own PNG); otherwise the blank, one of
//      the shades 176, 177, 178 or the full block 219, whichever shows the cell's average
//      luma best (a picture lighter than the full block's grey dimmed to it as a whole).
#include <array>
#include <cstdint>

#include "picture_tool/dithering.h"
#include "picture_tool/png_reader.h"
#include "pictures/picture_set.h"

namespace slpic {

pictures::PictureSet make_picture_set(const PngPicture& picture, pictures::PictureMode mode, Dithering dithering);

// The characters of a character picture, lightest last.
inline constexpr std::array<std::uint8_t, 5> shade_characters{32, 176, 177, 178, 219};

}  // namespace slpic
