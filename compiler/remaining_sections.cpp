// The small sections: remark blocks, the serial name and the graphics indicator.
#include <string>

#include "compiler/text_sections.h"
#include "compiler/compile_state.h"
#include "compiler/encoding.h"
#include "compiler/section_messages.h"
#include "compiler/sections.h"
#include "compiler/source_errors.h"
#include "compiler/source_reader.h"

namespace sloom {

namespace {

constexpr std::string_view remarks_error_title = ".ADV FILE >REMAR ERROR!!!!!";
constexpr std::string_view graphics_error_text = "GRAPHICS INDICATOR IS INCORRECT. SHOULD BE 'E' OR 'C'.";
constexpr std::string_view serial_name_error_text =
    "THE SERIAL NAME HOLDS A CHARACTER OF CODE 11, 14 OR 27, WHICH WOULD BREAK THE HEADER FILE.";
// The picture modes of the graphic editor: EGA and CGA.
constexpr char graphics_indicators[] = {'E', 'C'};

}  // namespace

void read_remarks(CompileState& state) {
    enter_step(state, Step::remarks);
    // Remarks are encoded although nothing of them is kept, so they refuse the same
    // characters as stored texts do.
    read_closed_text(state, remarks_error_title, TextStore{});
}

void read_serial_name(CompileState& state) {
    enter_step(state, Step::serial_name);
    const std::string& line = read_source_line(state);
    bool breaks = breaks_a_header_line(line);
    for_rest_of_current_line(state, [&breaks](std::string_view rest) { breaks = breaks || breaks_a_header_line(rest); });
    if (breaks) {
        stop_with_source_error(state, SourceError{{std::string(serial_name_error_text)}, std::string(restart_text),
                                                  ErrorWait::single_key_answer, true});
    }
    // The serial name goes to the header file as it is encoded, however long it is.
    state.files.begin_serial_name();
    common_line_step(state, StepLine{state.source.current_line, true},
                     [&state](std::string_view encoded) { state.files.add_to_serial_name(encoded); });
}

void read_graphics_indicator(CompileState& state) {
    enter_step(state, Step::graphics_indicator);
    // The item is neither counted nor shown.
    const std::string item = read_text_item(state);
    for (char indicator : graphics_indicators) {
        if (begins_with(item, indicator)) {
            state.compilation.graphics_indicator = indicator;
            return;
        }
    }
    stop_with_source_error(state, SourceError{{std::string(graphics_error_text)}, std::string(restart_text),
                                              ErrorWait::single_key_answer, true});
}

}  // namespace sloom
