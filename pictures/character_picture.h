#pragma once
// Character pictures (.GR6): the text rows 1 to 13 of the character mode's framed drawing
// area, columns 41 to 80 of each, one row a line: its 40 character codes as they are,
// followed by CR LF. A code may be anything, CR (13), LF (10) and Ctrl-Z (26) included.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/dos_files.h"

namespace pictures {

inline constexpr int character_picture_rows = 13;
inline constexpr int character_picture_columns = 40;

// The whole file for `rows`, each of them written as it is.
std::string character_picture_file(std::span<const std::string> rows);

// The rows a file holds, at most character_picture_rows of them; fewer when the file ends
// early. A row is its 40 codes whenever CR LF (or the end of the file) follows them, so
// that every code comes back as it was written; a line that is not 40 codes long (a file
// written by hand) is read as a text line instead, to its CR LF, LF or CR.
std::vector<std::string> read_character_picture(std::string_view file);

// The same, from the file `dos_name` (failures to open or read as RunTimeError). Reads
// no more than the first 64 KiB: far more than 13 rows of any sensible file.
std::vector<std::string> load_character_picture(const platform::DosFiles& files, std::string_view dos_name);

}  // namespace pictures
