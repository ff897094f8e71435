#include "compiler/program.h"

#include <algorithm>

#include "compiler/batch_build.h"
#include "compiler/colours.h"
#include "compiler/compile_dialog.h"
#include "compiler/compile_state.h"
#include "compiler/error_screen.h"
#include "compiler/print_menu.h"
#include "compiler/screen_reporter.h"
#include "compiler/start_screen.h"
#include "compiler/ways_out.h"
#include "platform/program_end.h"
#include "platform/run_time_error.h"

namespace sloom {

namespace {

void start_up(CompileState& state) {
    enter_step(state, Step::start_up);
    state.pc.console.set_colours(plain_foreground, black);
    state.words.clear();
}

// One run from start-up to the end of the program; StartOver leaves it.
void run_once(CompileState& state) {
    bool started = false;
    for (;;) {
        try {
            // The error-screen boundary: a run-time failure that nothing else caught.
            try {
                if (!started) {
                    start_up(state);
                    started = true;
                    if (!start_sequence(state)) return;
                    compile_dialog(state);
                }
                for (;;) {
                    switch (start_screen(state)) {
                        case StartChoice::quit: return;
                        case StartChoice::print: print_menu(state);
                        case StartChoice::compile: compile_dialog(state); break;
                    }
                }
            } catch (const platform::RunTimeError& error) {
                general_error_screen(state, error.number);
            }
        } catch (const CompilationAbandoned&) {
            // The start screen follows. What the compilation wrote stays on the disk as far
            // as it fits (a failure now would only repeat what stopped the compilation), and
            // no header file.
            state.files.abandon();
        }
    }
}

}  // namespace

int run_interactive(platform::Pc& pc, const std::string& command_line_name) {
    ScreenReporter reporter;
    for (;;) {
        try {
            CompileState state(pc, reporter, command_line_name);
            run_once(state);
            return platform::exit_status::normal;
        } catch (const StartOver&) {
            // Everything is forgotten with the state, its open files closed; the command
            // line stays.
        }
    }
}

int run_program(platform::Pc& pc, const std::vector<std::string>& arguments) {
    if (std::find(arguments.begin(), arguments.end(), std::string(batch_option)) != arguments.end())
        return run_batch_build(pc, arguments);
    std::string name;
    for (const std::string& argument : arguments) {
        if (!name.empty()) name += ' ';
        name += argument;
    }
    return run_interactive(pc, name);
}

}  // namespace sloom
