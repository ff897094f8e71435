#pragma once
// The field input: a short answer typed into a field whose shape a template gives, one
// template character per position. "X" takes a letter-like character (codes 32-90, small
// letters made capitals), "9" a digit-like one ("-", ".", "/" and the digits); every other
// template character is a literal that the field shows and puts into the answer itself.
#include <string>
#include <string_view>

#include "platform/console.h"

namespace sldraw {

namespace field_templates {
inline constexpr std::string_view two_digits = "99";      // colour and speed numbers
inline constexpr std::string_view three_digits = "999";   // character codes
inline constexpr std::string_view file_name = "XXXXXXXX";
}  // namespace field_templates

// Runs the field from the text cursor's place and returns the answer typed. ENTER or F2-F6
// end it; so does filling the last position. F1 ends it too but leaves the fill marks of
// the empty positions on the screen.
std::string field_input(platform::Console& console, std::string_view shape);

// The answer read as a number: an optional minus sign, digits and a point; an answer that
// does not begin with a number (the empty one included) reads as 0.
float number_of(std::string_view answer);

}  // namespace sldraw
