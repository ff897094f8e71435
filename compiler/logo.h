#pragma once
// The product name drawn in characters, in two renderings that the start screen
// alternates in the same place.
#include <array>
#include <string>

namespace sloom {

inline constexpr int logo_top_row = 4;
inline constexpr int logo_column = 7;
inline constexpr int logo_rows = 6;
inline constexpr std::size_t logo_width = 67;

// Rows 4 to 9: underscores, backslashes, lower and left half blocks on blanks; the last
// row followed by " TM".
const std::array<std::string, logo_rows>& logo_rendering_one();
// Rows 4 to 9: row 4 blank, rows 5 to 9 in dark, medium, light, medium and dark shade;
// the last row followed by " TM".
const std::array<std::string, logo_rows>& logo_rendering_two();

}  // namespace sloom
