#pragma once
// The conversion itself: the source read line by line, each line echoed and written to
// the temporary file with its tabs replaced, and the result put in the source's place.
#include <string>
#include <string_view>

#include "platform/pc.h"
#include "tabconv/tab_converter_state.h"

namespace tabconv {

// Where the converted text is written first: in the current directory of the current
// drive, overwriting any earlier one.
inline constexpr std::string_view temporary_file_name = "TEMPFILE.!@#";

// The line with every tab replaced by `blanks_per_tab` blanks, wherever it stands;
// every other character, blanks included, unchanged. Throws RunTimeError 5 (illegal
// function call) when the line holds a tab and the count is below 0 or above 255, the
// most blanks one string of them can hold.
std::string expand_tabs(std::string_view line, long long blanks_per_tab);

// Copies the source into the temporary file, echoing every line as read (a long line in
// pieces, in bounded memory), closes both and sets state.conversion_written. When that
// fails, the source is untouched and the temporary file is removed again.
void write_converted_text(platform::Pc& pc, TabConverterState& state);

// Puts the temporary file in place of the source. See conversion.cpp for the order.
void replace_source(platform::Pc& pc, const TabConverterState& state);

}  // namespace tabconv
