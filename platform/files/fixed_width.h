#pragma once
// Records and their fields have a fixed width: what is longer is cut, what is shorter is
// filled with blanks.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Appends `bytes` cut to `width`, or followed by blanks up to it.
void append_fixed_width(std::string& out, std::string_view bytes, std::size_t width);

}  // namespace platform
