#include "tabconv/tab_converter.h"

#include <string_view>

#include "platform/program_end.h"
#include "platform/run_time_error.h"
#include "tabconv/conversion.h"
#include "tabconv/dialog.h"
#include "tabconv/error_screen.h"
#include "tabconv/tab_converter_state.h"

namespace tabconv {

namespace {

constexpr std::string_view completed = "CONVERSION COMPLETED.";
// Lets a script that runs the converter tell a failed conversion from a finished one.
constexpr int failed_status = 1;

}  // namespace

int run_tab_converter(platform::Pc& pc) {
    TabConverterState state;
    show_title(pc.console);
    if (!ask_file_name(pc.console, state)) return platform::exit_status::normal;
    if (!ask_tab_width(pc.console, state)) return platform::exit_status::normal;

    // Failures are caught from here on only: the questions themselves cannot fail.
    try {
        write_converted_text(pc, state);
        replace_source(pc, state);
    } catch (const platform::RunTimeError& error) {
        show_error_screen(pc.console, state, error);
        return failed_status;
    }
    pc.console.print_line();
    pc.console.print_line();
    pc.console.print_line(completed);
    return platform::exit_status::normal;
}

}  // namespace tabconv
