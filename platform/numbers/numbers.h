#pragma once
// Numbers as the programs compute with them: single-precision values, rounded to whole
// numbers halves-to-even wherever they serve as counts, positions or record numbers.
#include <string>
#include <string_view>

namespace platform {

// The nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
float round_half_even(float value);

// The rounded value as an integer, or `fallback` when it lies outside [low, high]
// (an infinite or enormous value can never be a valid count or record number).
long long whole_in_range(float value, long long low, long long high, long long fallback);

// The shortest digits of a single-precision print: at most 7 significant digits,
// no digit before the point between -1 and 1 (".5"), E notation where the plain
// form would need more than 7 digits (" 1E+07", " 1E-08").
std::string shortest_digits(float value);

// The number form: a blank (or minus sign), the shortest digits and one trailing blank.
std::string number_form(float value);
// The number form without its trailing blank.
std::string number_form_bare(float value);

// A whole number right-aligned in `width` columns, padded with blanks on the left.
std::string right_aligned(long long value, int width);

// The decimal reading of a typed answer or a data item: an optional sign, digits,
// an optional point and an optional exponent at the start of the text (blanks before
// it skipped). Text that does not begin with a number reads as 0.
float read_decimal(std::string_view text);

// How many characters of `text` the leading number of read_decimal spans
// (0 when the text does not begin with a number).
std::size_t decimal_length(std::string_view text);

}  // namespace platform
