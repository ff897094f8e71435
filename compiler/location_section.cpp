// A location: its number, an optional value line, its name and a description closed by a
// "<" line, written as one record of the location file.
#include <string>

#include "compiler/text_sections.h"
#include "compiler/compile_state.h"
#include "compiler/game_file_set.h"
#include "compiler/likely_mistakes.h"
#include "compiler/section_messages.h"
#include "compiler/sections.h"
#include "compiler/source_errors.h"
#include "compiler/source_reader.h"
#include "platform/numbers/numbers.h"

namespace sloom {

namespace {

constexpr std::string_view bad_number_text = "LOCATION NUMBER IS INCORRECT. CHECK YOUR SOURCE CODE.";
constexpr std::string_view locations_error_title = ".ADV FILE >LOCAT ERROR!!!!!";
constexpr std::string_view no_value = "0";

}  // namespace

void read_location(CompileState& state) {
    enter_step(state, Step::location);
    const float number = read_section_number(state, bad_number_text);

    // The line after the number is the value line when it begins with a number other
    // than 0, else already the name. The value line itself is neither counted nor shown.
    const std::string candidate = read_text_item(state);
    const bool has_value_line = platform::read_decimal(candidate) != 0;
    const std::string value_text = has_value_line ? candidate : std::string(no_value);
    // A name line is the current line, of which only the start may be kept.
    const std::string name = padded(has_value_line ? read_source_line(state) : candidate, location_name_width);
    std::string encoded_name;
    common_line_step(state, StepLine{name, has_value_line}, encoded_name);

    // The closing line belongs to the description and is stored with it.
    std::string& encoded_text = state.scratch.encoded_text;
    encoded_text.clear();
    read_closed_text(state, locations_error_title, TextStore{&encoded_text, location_text_width});
    check_record_number(state, NumberedRecord::location, number);
    state.files.write_location(number, value_text, encoded_name, encoded_text);
}

}  // namespace sloom
