/*
 * Shows the screens that end a compilation after a failure. general_error_screen beeps three times
 * and puts a one-line notice with the error and step numbers on the bottom row. After Enter it
 * shows a full report with hints chosen by the error number, waits for Enter again and throws
 * CompilationAbandoned. printout_failure_screen closes the files, shows its message, waits for a
 * key and throws StartOver. The error colours are applied only on a colour monitor, so a mono or
 * unchosen monitor keeps its current colours.
 */
#include "compiler/error_screen.h"

#include <array>
#include <string_view>

#include "compiler/colours.h"
#include "compiler/compile_state.h"
#include "compiler/screen_helpers.h"
#include "compiler/ways_out.h"
#include "platform/numbers/numbers.h"
#include "platform/run_time_error.h"

namespace sloom {

namespace {

constexpr int alarm_beeps = 3;
// The error's number, notice_middle, the step's number and notice_end follow.
constexpr platform::PlacedText notice_start{25, 1, "Error"};
constexpr std::string_view notice_middle = " in";
constexpr std::string_view notice_end = ". Press ENTER.";
constexpr std::string_view report_start = "ERROR";
constexpr std::string_view report_middle = " HAS OCCURRED AT ";
constexpr std::string_view report_end = ".";

constexpr std::string_view printer_hint = "Your printer needs to be turned on and ready to print.";
constexpr std::array<std::string_view, 3> installation_hint{
    "You probably have not installed the program correctly.",
    "Check the instructions on setting up CONFIG.SYS. Or it could be",
    "something else causing this error.",
};
constexpr std::array<std::string_view, 9> help_text{
    "",
    "Please call us so that we may help you install the program properly.",
    "If all else fails, read the instructions.",
    "",
    "NOTE:  Just as an additional note to drive it into the ground",
    "please make SURE you boot your computer with a CONFIG.SYS file",
    "that contains at LEAST  FILES=20  BUFFERS=20.  If you don't",
    "know what this means, contact your computer dealer.",
    "",
};
constexpr std::string_view exit_text = "PRESS ENTER TO EXIT PROGRAM.";

constexpr std::array<std::string_view, 5> printout_failure_text{
    "Something is preventing printout.  Either your printer is not",
    "ready, or you have an incomplete or damaged copy of the program.",
    "Please call our technical support line for help.",
    "",
    "Press ENTER to continue.",
};

void set_error_colours(CompileState& state) {
    if (state.monitor == MonitorType::colour) state.pc.console.set_colours(error_foreground, black);
}

template <class Lines>
void print_lines(platform::Console& console, const Lines& lines) {
    for (std::string_view line : lines) console.print_line(line);
}

}  // namespace

void general_error_screen(CompileState& state, int error_number) {
    auto& console = state.pc.console;
    const float number = static_cast<float>(error_number);
    // The step shown is the numeric value of the current Step, telling where in the run the error
    // arose.
    const float step = static_cast<float>(static_cast<int>(state.step));

    for (int i = 0; i < alarm_beeps; ++i) console.beep();
    set_error_colours(state);
    console.print_at(notice_start);
    console.print(platform::number_form(number) + std::string(notice_middle) + platform::number_form(step) +
                  std::string(notice_end));
    wait_for_enter(console);

    // The screen is cleared again once the error colours are set, so the report is written on a
    // screen cleared in those colours.
    console.clear();
    set_error_colours(state);
    console.clear();
    console.print_line(std::string(report_start) + platform::number_form(number) + std::string(report_middle) +
                       platform::number_form(step) + std::string(report_end));
    // A device fault gets only the printer hint. A path/file access error gets the installation
    // hint and then the help text. Any other error gets the help text alone.
    if (error_number == platform::error_numbers::device_fault) {
        console.print_line(printer_hint);
    } else {
        if (error_number == platform::error_numbers::path_file_access_error) print_lines(console, installation_hint);
        print_lines(console, help_text);
    }
    console.print_line(exit_text);
    wait_for_enter(console);
    throw CompilationAbandoned{};
}

void printout_failure_screen(CompileState& state) {
    // A run-time error while closing is ignored, so the failure message is still shown.
    try {
        close_all_files(state);
    } catch (const platform::RunTimeError&) {
    }
    auto& console = state.pc.console;
    console.clear();
    console.beep();
    print_lines(console, printout_failure_text);
    read_key_press(console);
    // Throws StartOver, unlike the general error screen's CompilationAbandoned.
    throw StartOver{};
}

}  // namespace sloom
