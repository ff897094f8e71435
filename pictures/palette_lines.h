#pragma once
// Palette lines (.GR5): the EGA colour values (0-63) shown by attributes 1 to 15 of a
// picture, in that order, one a line in the number form (a blank, the digits, a blank),
// each line ended by CR LF.
#include <span>
#include <string>
#include <string_view>

#include "platform/files/dos_files.h"
#include "platform/files/text_files.h"

namespace pictures {

inline constexpr int first_palette_attribute = 1;
inline constexpr int last_palette_attribute = 15;
inline constexpr int palette_line_count = last_palette_attribute - first_palette_attribute + 1;

// The whole file for the values of attributes 1 to 15.
std::string palette_lines_file(std::span<const int, palette_line_count> values);

// Reads the values back one at a time, as numbers are read from a text file: blanks,
// commas and line ends separate them, and text that is no number reads as 0. Values are
// handed on as read (not rounded, not checked): whoever programs the palette decides.
class PaletteLinesReader {
public:
    // Opens the file (53 when it does not exist, 75 for a folder...).
    PaletteLinesReader(const platform::DosFiles& files, std::string_view dos_name) : input_(files, dos_name) {}
    // The next value; 62 past the end of the file.
    float next() { return input_.read_number_item(); }
    void close() { input_.close(); }

private:
    platform::TextInput input_;
};

}  // namespace pictures
