#pragma once
// A whole picture file set of one mode, read into memory and put on a screen the way the
// editor's retrieve leaves it: what every program that shows or converts pictures needs.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pictures/character_picture.h"
#include "pictures/palette_lines.h"
#include "pictures/picture_files.h"
#include "platform/console.h"
#include "platform/files/dos_files.h"
#include "platform/files/file_set_output.h"
#include "platform/screen/display.h"
#include "platform/screen/video_mode.h"

namespace pictures {

// The three kinds of picture, by the letter the editor's modes go by.
enum class PictureMode { ega, cga, character };

// The mode's letter ("E", "C", "M") and back (nullopt for any other letter, either case).
char mode_letter(PictureMode mode);
std::optional<PictureMode> mode_of_letter(char letter);

// The video mode a picture of `mode` is shown in.
platform::VideoMode video_mode_of(PictureMode mode);

struct PictureSet {
    PictureMode mode = PictureMode::ega;
    // EGA: bit planes 0-3 from offset 0, and the colour values of attributes 1-15.
    std::array<std::vector<std::uint8_t>, 4> planes;
    std::array<int, palette_line_count> palette{};
    // CGA: the screen from offset 0.
    std::vector<std::uint8_t> cga_image;
    // Character picture: up to 13 rows of 40 codes.
    std::vector<std::string> rows;
};

// The modes whose files are all there for `name`, in the order E, C, M. A set of mode E
// needs all of .GR1-.GR5.
std::vector<PictureMode> modes_present(const platform::DosFiles& files, std::string_view name);

// The colour value a palette line holds: rounded to a whole number, halves to even; a
// number far out of range becomes -1. Only 0-63 are colours.
int colour_value_of(float number);

// Reads the set's files of `mode`. Every failure is a RunTimeError naming the file: the
// errors of the file readers, 5 for a palette value that is no colour (outside 0-63),
// 62 for a character picture of fewer than 13 rows.
PictureSet load_picture_set(const platform::DosFiles& files, std::string_view name, PictureMode mode);

// Puts `set` on a console that shows its video mode (video_mode_of): the palette and the
// memory images (every plane selected again afterwards), or the character rows at rows
// 1-13, columns 41-80, in the console's current colours. Nothing else is changed.
void show_picture_set(platform::Console& console, const PictureSet& set);
// The same on a display of the program's own, shown by no face (to take its picture).
void show_picture_set(platform::Display& display, const PictureSet& set);

// Adds the files of `set`'s mode, under `name`, to `output`, which puts them in place
// together: the memory images as they are held, the palette lines, the character rows.
void add_picture_set(platform::FileSetOutput& output, std::string_view name, const PictureSet& set);

}  // namespace pictures
