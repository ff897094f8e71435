// An object: its number, its start location and a description of at most 20 characters,
// written as one record of the object file.
#include <string>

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

constexpr std::string_view objects_error_title = ".ADV FILE >OBJEC ERROR!!!!";
constexpr std::string_view bad_start_text = "CHANCES ARE AN OBJECT STARTING LOCATION IS BAD.";
constexpr std::string_view too_long_start = "OBJECT ";
constexpr std::string_view too_long_end = " DESCRIPTION IS TOO LONG.";
constexpr std::string_view objects_counter_label = "OBJECTS: ";

void show_objects_count(CompileState& state) {
    show_counter(state.pc.console, objects_counter_row, objects_counter_label, state.compilation.objects_count);
}

}  // namespace

void read_object(CompileState& state) {
    enter_step(state, Step::object);
    // The object number is not checked here: a number of 0 or below fails when the
    // record is written.
    const float number = read_section_number_item(state);
    common_line_step(state, platform::number_form_bare(number));

    // The start location is kept as written, so the player sees the author's own digits.
    const std::string start = read_text_item(state);
    const std::string encoded_start = common_line_step(state, start);
    if (platform::read_decimal(start) == 0) {
        stop_with_source_error(state, SourceError{{std::string(objects_error_title), std::string(bad_start_text)},
                                                  std::string(restart_text),
                                                  ErrorWait::single_key_answer});
    }

    const std::string description = read_source_line(state);
    if (description.size() > static_cast<std::size_t>(object_description_width)) {
        stop_with_source_error(state, SourceError{{std::string(too_long_start) + description +
                                                       std::string(too_long_end)},
                                                  std::string(restart_text),
                                                  ErrorWait::single_key_answer});
    }
    const std::string encoded_description =
        common_line_step(state, padded(description, object_description_width));

    check_record_number(state, NumberedRecord::object, number);
    state.files.write_object(number, encoded_start, encoded_description);
    ++state.compilation.objects_count;
    show_objects_count(state);
}

}  // namespace sloom
