#include "tabconv/dialog.h"

#include <string>
#include <string_view>

#include "platform/numbers/numbers.h"

namespace tabconv {

namespace {

constexpr std::string_view title = "STORYLOOM TAB CONVERTER PROGRAM vC.1";
constexpr std::string_view notice = "Replaces every tab of an adventure source file with blanks.";
constexpr std::string_view file_name_prompt = "Enter name of your adventure file (filename.ADV): ";
// The line input adds this marker to the file name question only.
constexpr std::string_view input_marker = "? ";
constexpr std::string_view tab_width_prompt = "How many spaces does your tab key skip? ";
constexpr std::string_view not_a_number = "Please answer with a number.";

std::string_view without_surrounding_blanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// An empty answer counts as 0; anything else must be one number and nothing more,
// so that "4 tabs" or "four" are asked again rather than read as 4 or 0.
bool is_number_answer(std::string_view answer) {
    const std::string_view text = without_surrounding_blanks(answer);
    return text.empty() || platform::decimal_length(text) == text.size();
}

}  // namespace

void show_title(platform::Console& console) {
    console.clear();
    console.print_line(title);
    console.print_line();
    console.print_line(notice);
    console.print_line();
}

bool ask_file_name(platform::Console& console, TabConverterState& state) {
    state.file_name = console.read_line(std::string(file_name_prompt) + std::string(input_marker));
    return !state.file_name.empty();
}

bool ask_tab_width(platform::Console& console, TabConverterState& state) {
    for (;;) {
        const std::string answer = console.read_line(tab_width_prompt);
        if (is_number_answer(answer)) {
            state.tab_width = platform::read_decimal(answer);
            return state.tab_width != 0.0f;
        }
        console.print_line(not_a_number);
    }
}

}  // namespace tabconv
