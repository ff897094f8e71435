#pragma once
// Files taken as they stand, byte for byte: memory images of the screen and pictures made
// of characters, whose bytes include line ends and Ctrl-Z that a text file would take as
// such.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/files/dos_files.h"

namespace platform {

// The first `limit` bytes of an existing plain file, or all of it when it is shorter;
// what lies behind them is never read. 53 when there is no such file, 75 for a folder or
// a device, the error of a failed read otherwise.
std::string read_file_start(const DosFiles& files, std::string_view dos_name, std::size_t limit);

}  // namespace platform
