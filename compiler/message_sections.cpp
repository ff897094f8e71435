// Messages: a number and lines closed by a "<" line, one record of the message file each;
// and the >MSGFL section, which sends them to a message file shared with other games.
#include <string>

#include "compiler/text_sections.h"
#include "compiler/compile_state.h"
#include "compiler/encoding.h"
#include "compiler/game_file_set.h"
#include "compiler/likely_mistakes.h"
#include "compiler/section_messages.h"
#include "compiler/sections.h"
#include "compiler/source_errors.h"
#include "compiler/source_reader.h"
#include "platform/run_time_error.h"

namespace sloom {

namespace {

constexpr std::string_view bad_number_text = "MESSAGE NUMBER IS INCORRECT. CHECK YOUR SOURCE CODE.";
constexpr std::string_view messages_error_title = ".ADV FILE >MESSG ERROR!!!!!";
constexpr std::string_view too_long_text = "THIS MESSAGE EXCEEDS 400 CHARACTER LENGTH.";
constexpr std::string_view name_error_text =
    "THE MESSAGE FILE NAME HOLDS A CHARACTER OF CODE 11, 14 OR 27, WHICH WOULD BREAK THE HEADER FILE.";
constexpr std::string_view second_file_text = "A SECOND >MSGFL: A GAME SHARES ITS MESSAGES WITH ONE MESSAGE FILE ONLY.";

}  // namespace

void read_message(CompileState& state) {
    enter_step(state, Step::message);
    const float number = read_section_number(state, bad_number_text);

    // One character more than a record holds is enough to tell that a message is too long.
    std::string& encoded_text = state.scratch.encoded_text;
    encoded_text.clear();
    read_closed_text(state, messages_error_title, TextStore{&encoded_text, message_record_length + 1});
    // Checked only once the message has been read to its closing line.
    if (encoded_text.size() > static_cast<std::size_t>(message_record_length)) {
        stop_with_source_error(state, SourceError{{std::string(too_long_text)}, std::string(restart_text),
                                                  ErrorWait::single_key_answer});
    }
    check_record_number(state, NumberedRecord::message, number);
    state.files.write_message(number, encoded_text);
}

void read_message_file_name(CompileState& state) {
    enter_step(state, Step::message_file_name);
    check_message_file_switch(state);
    // Counted and shown only when the header file is written, where it is encoded.
    const std::string name = read_source_line(state);
    if (breaks_a_header_line(name)) {
        stop_with_source_error(state, SourceError{{std::string(name_error_text)}, std::string(restart_text),
                                                  ErrorWait::single_key_answer, true});
    }
    // A name longer than what is kept names no file there can be.
    if (current_line_is_cut(state)) throw platform::RunTimeError{platform::error_numbers::bad_file_name};
    const bool second = state.compilation.message_file_name.has_value();
    state.compilation.message_file_name = name;
    try {
        state.files.use_shared_message_file(name);
    } catch (const platform::RunTimeError& error) {
        // The game's own message file went with the first.
        if (second && error.number == platform::error_numbers::file_not_found)
            stop_with_source_fault(state, error, second_file_text);
        throw;
    }
}

}  // namespace sloom
