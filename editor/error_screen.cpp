/*
 * Reports a run-time failure on a fully cleared screen and waits for the user before clearing
 * again. The clip is lifted first, so the clear reaches the whole screen. The report names the
 * error number and the numeric value of the step held in EditorState.
 */
#include "editor/error_screen.h"

#include <string>
#include <string_view>

#include "editor/display_modes.h"
#include "platform/numbers/numbers.h"

namespace sldraw {

namespace {
constexpr std::string_view report_start = "ERROR ";
constexpr std::string_view report_middle = " HAS OCCURRED IN ";
constexpr std::string_view report_end = ".";
constexpr std::string_view advice = "Please contact technical support for assistance.";
constexpr std::string_view continue_prompt = "PRESS ENTER TO CONTINUE.";
}  // namespace

void error_screen(EditorState& state, int error_number) {
    auto& console = state.pc.console;
    // The whole screen is cleared, whatever a tool's clip was.
    remove_drawing_clip(state);
    console.clear();
    // The step appears as its enum's underlying number, not a name. For example, error 5 in the
    // step with value 3 reads "ERROR 5 HAS OCCURRED IN 3.", with both numbers formatted by
    // number_form.
    console.print_line(std::string(report_start) + platform::number_form(static_cast<float>(error_number)) +
                       std::string(report_middle) +
                       platform::number_form(static_cast<float>(static_cast<int>(state.step))) +
                       std::string(report_end));
    console.print_line(advice);
    // The typed line is discarded; the prompt only waits for ENTER.
    console.read_line(continue_prompt);
    console.clear();
}

}  // namespace sldraw
