/*
 * Reads what locations, messages and remark blocks share, through the source reader's common line
 * step. read_section_number echoes and counts a section number and rejects 0. read_closed_text
 * reads lines until one beginning with "<". It either appends each line's encoding to the caller's
 * text, cut to its kept length, or encodes it into scratch only to check it.
 */
#include "compiler/text_sections.h"

#include "compiler/compile_state.h"
#include "compiler/section_messages.h"
#include "compiler/source_errors.h"
#include "compiler/source_reader.h"
#include "platform/numbers/numbers.h"

namespace sloom {

namespace {
constexpr std::string_view bad_number_wait = "PRESS ENTER.";
}  // namespace

float read_section_number(CompileState& state, std::string_view bad_number_text) {
    const float number = read_section_number_item(state);
    // The encoded result is discarded; the step is run only so the number is counted, echoed and
    // checked in its number form.
    common_line_step(state, platform::number_form_bare(number));
    if (number == 0) {
        stop_with_source_error(state, SourceError{{std::string(bad_number_text)}, std::string(bad_number_wait)});
    }
    return number;
}

void read_closed_text(CompileState& state, std::string_view error_title, TextStore store) {
    std::string& checked = state.scratch.encoded_line;
    std::string& line = state.source.current_line;
    for (;;) {
        read_source_line(state);
        // A stored text's lines each end with a CR, put after the line where it is kept
        // whole, after the rest of it read again where it is not.
        StepLine stepped{line, true};
        if (store.text != nullptr) {
            const bool cut = current_line_is_cut(state);
            if (cut)
                stepped.end = "\r";
            else
                line += '\r';
            stepped.kept = line;
            common_line_step(state, stepped, *store.text);
            // The CR is taken off again, so the current line is left as read; the error message
            // below adds its own CR.
            if (!cut) line.pop_back();
            // Cut after every line, so the text never grows far past its limit: at 95 of 100 kept,
            // a 10-character line makes 105, cut back to 100.
            if (store.text->size() > store.kept_length) store.text->resize(store.kept_length);
        } else {
            // The scratch holds only this line's encoding; it is made only so that an unencodable
            // character is reported.
            checked.clear();
            common_line_step(state, stepped, checked);
        }
        if (begins_with(line, '>')) {
            stop_with_source_error(state, SourceError{{std::string(error_title),
                                                       std::string(missing_closing_line_text) + line +
                                                           (store.text != nullptr ? "\r" : "")},
                                                      std::string(restart_text),
                                                      ErrorWait::single_key_answer});
        }
        // The closing line has already gone through the step, so it is stored and counted as part
        // of the text.
        if (begins_with(line, '<')) return;
    }
}

}  // namespace sloom
