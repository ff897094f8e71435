#include "compiler/print_menu.h"

#include "compiler/colours.h"
#include "compiler/compile_state.h"
#include "compiler/error_screen.h"
#include "compiler/screen_helpers.h"
#include "compiler/ways_out.h"
#include "platform/run_time_error.h"
#include "platform/files/text_files.h"

namespace sloom {

namespace {

constexpr platform::PlacedText print_question{5, 21, "Press P to print instructions (Q to quit)."};
constexpr platform::PlacedText stop_text{20, 28, "Press S to stop printout."};

constexpr std::string_view instructions_file = "INSTRUCT.DOC";
constexpr std::string_view catalog_file = "CATALOG";

bool asks_to_print(CompileState& state) {
    auto& console = state.pc.console;
    for (;;) {
        console.set_colours(plain_foreground, black);
        console.clear();
        console.print_at(print_question);
        const char key = read_key_press(console);
        if (key != 0) console.print(std::string(1, key));
        if (key == 'Q' || key == 'q') return false;
        if (key == 'P' || key == 'p') return true;
        console.beep();
    }
}

// The author's own copy in the current directory, else the kit's (beside the program); a
// run-time error, and so the printout failure screen, when neither is there.
platform::TextInput open_instruction_file(const platform::DosFiles& files, std::string_view name) {
    if (!files.readable(name)) {
        if (const auto kit_copy = files.kit_copy(name)) return platform::TextInput(*kit_copy, name);
    }
    return platform::TextInput(files, name);
}

// Sends the file's lines to the printer, looking for the stop key before each. False
// when the user stopped the printout.
bool print_file(CompileState& state, std::string_view name) {
    platform::TextInput file = open_instruction_file(state.pc.files, name);
    for (;;) {
        if (stop_key_pressed(state.pc.console)) return false;
        if (file.at_end()) return true;
        state.pc.printer.print_line(file.read_line());
    }
}

}  // namespace

void print_menu(CompileState& state) {
    enter_step(state, Step::print_menu);
    if (!asks_to_print(state)) throw StartOver{};

    state.pc.console.print_at(stop_text);
    enter_step(state, Step::printing);
    try {
        if (print_file(state, instructions_file)) print_file(state, catalog_file);
        // What was printed goes to the printer also when the user stopped.
        state.pc.printer.end_job();
        close_all_files(state);
    } catch (const platform::RunTimeError&) {
        // The lines printed before the failure have reached the printer.
        try {
            state.pc.printer.end_job();
        } catch (const platform::RunTimeError&) {
        }
        printout_failure_screen(state);
    }
    throw StartOver{};
}

}  // namespace sloom
