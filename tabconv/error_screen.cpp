/*
 * Prints the failure report after an empty line: the filename question, the error number with a
 * fixed location of 0, both formatted by number_form, and the support advice. It names the
 * temporary file only when the converted text was written out in full.
 */
#include "tabconv/error_screen.h"

#include <string>
#include <string_view>

#include "platform/numbers/numbers.h"
#include "tabconv/conversion.h"

namespace tabconv {

namespace {

constexpr std::string_view filename_question = "ERROR HAS OCCURRED.  DID YOU ENTER THE RIGHT FILENAME?";
constexpr std::string_view error_number_text = "THE ACTUAL ERROR # WAS ";
constexpr std::string_view location_text = " IN LINE ";
constexpr std::string_view support_advice = "PLEASE CALL TECHNICAL SUPPORT IF YOU CAN'T FIGURE IT OUT.";
constexpr std::string_view converted_text_kept = "YOUR CONVERTED TEXT IS KEPT IN ";
constexpr std::string_view converted_text_place = " IN THE CURRENT DIRECTORY.";
// The program is a single step, so the error is always reported in the same place.
constexpr float error_location = 0.0f;

}  // namespace

void show_error_screen(platform::Console& console, const TabConverterState& state,
                       const platform::RunTimeError& error) {
    console.print_line();
    console.print_line(filename_question);
    // The integer error number is cast to float so that it is shown in the same number form as the
    // location.
    console.print_line(std::string(error_number_text) + platform::number_form(static_cast<float>(error.number)) +
                       std::string(location_text) + platform::number_form(error_location) + ".");
    console.print_line(support_advice);
    // conversion_written is set only after both files are closed. A failure while writing, which
    // removes the temporary file again, therefore names no file here.
    if (state.conversion_written)
        console.print_line(std::string(converted_text_kept) + std::string(temporary_file_name) +
                           std::string(converted_text_place));
}

}  // namespace tabconv
