#include "compiler/compile_dialog.h"

#include "compiler/compile.h"
#include "compiler/compile_state.h"
#include "compiler/screen_helpers.h"
#include "platform/run_time_error.h"

namespace sloom {

namespace {

constexpr std::string_view source_extension = ".ADV";
constexpr std::string_view source_pattern = "*.ADV";
constexpr std::string_view name_prompt = "Enter filename to compile: ";
constexpr int listing_field_width = 16;

constexpr int missing_row = 8;
constexpr int missing_column = 13;
constexpr std::string_view missing_text = "The filename you gave does not exist. Please try again.";
constexpr int continue_row = 12;
constexpr int continue_column = 29;
constexpr std::string_view continue_text = "Press ENTER to continue.";

constexpr int compile_row = 12;
constexpr int compile_column = 20;
constexpr std::string_view compile_question_start = "Do you wish to COMPILE ";
constexpr std::string_view compile_question_end = " (Y/N)? ";
constexpr int display_row = 13;
constexpr int display_column = 14;
constexpr std::string_view display_question = "Do you wish to display source while compiling (Y/N)? ";
constexpr int drive_row = 14;
constexpr int drive_column = 21;
constexpr std::string_view drive_question = "Enter drive name to compile to (A-F): ";
constexpr int stop_row = 22;
constexpr int stop_column = 33;
constexpr std::string_view stop_text = "Press S to stop";

constexpr int command_total_row = 19;
constexpr int command_total_column = 21;
constexpr int source_total_row = 20;
constexpr int source_total_column = 29;
constexpr int finished_row = 21;
constexpr int finished_column = 23;
constexpr std::string_view finished_text = "Compilation finished.  Press ENTER.";
constexpr int total_width = 5;

// The names several to a line, in fields of equal width.
void list_sources(CompileState& state) {
    enter_step(state, Step::listing_sources);
    auto& console = state.pc.console;
    const auto names = state.pc.files.list(source_pattern);
    if (names.empty()) throw platform::RunTimeError{platform::error_numbers::file_not_found};
    int column = 1;
    for (const std::string& name : names) {
        const int width = (static_cast<int>(name.size()) / listing_field_width + 1) * listing_field_width;
        if (column > 1 && column - 1 + width > platform::screen_columns) {
            console.print_line();
            column = 1;
        }
        console.print(name);
        column += width;
        if (column > platform::screen_columns) {
            console.print_line();
            column = 1;
        } else {
            console.move_to_column(column);
        }
    }
    if (column > 1) console.print_line();
}

void show_missing_source(platform::Console& console) {
    console.beep();
    console.locate(missing_row, missing_column);
    console.print(missing_text);
    console.locate(continue_row, continue_column);
    console.print(continue_text);
    read_key_press(console);
}

// The source to compile, or an empty name when the user gave none.
std::string settle_source_name(CompileState& state) {
    auto& console = state.pc.console;
    std::string name = command_line_source_name(state.command_line_name);
    for (;;) {
        enter_step(state, Step::compile_dialog);
        console.clear();
        close_all_files(state);
        if (name.empty()) {
            list_sources(state);
            console.print_line();
            const std::string answer = console.read_line(name_prompt);
            if (answer.empty()) return {};
            name = fold_capitals(answer);
        }
        console.clear();
        name = with_source_extension(std::move(name));
        enter_step(state, Step::checking_source);
        if (state.pc.files.readable(name)) return name;
        show_missing_source(console);
        name.clear();
    }
}

// Asks the three questions; false when the user declined.
bool ask_questions(CompileState& state, const std::string& name) {
    enter_step(state, Step::questions);
    auto& console = state.pc.console;
    console.locate(compile_row, compile_column);
    console.print(std::string(compile_question_start) + name + std::string(compile_question_end));
    const char compile_answer = single_key_answer(console);
    if (compile_answer == enter_key) return false;
    console.print(std::string(1, compile_answer));
    if (compile_answer != 'Y') return false;

    for (;;) {
        start_compilation(state, name);
        console.locate(display_row, display_column);
        console.print(display_question);
        const char answer = single_key_answer(console);
        if (answer == enter_key) return false;
        console.print(std::string(1, answer));
        if (answer == 'Y' || answer == 'N') {
            state.compilation.source_display = answer == 'Y';
            break;
        }
        console.beep();
    }

    for (;;) {
        console.locate(drive_row, drive_column);
        console.print(drive_question);
        const char drive = single_key_answer(console);
        if (drive == enter_key) return false;
        console.print(std::string(1, drive));
        if (drive >= platform::first_drive && drive <= platform::last_drive) {
            state.compilation.drive_prefix = std::string(1, drive) + ":";
            return true;
        }
        console.beep();
    }
}

void show_totals(CompileState& state) {
    enter_step(state, Step::totals);
    auto& console = state.pc.console;
    console.clear();
    console.locate(command_total_row, command_total_column);
    console.print(command_lines_total_text);
    console.print_right_aligned(command_lines_total(state), total_width);
    console.print_line();
    console.locate(source_total_row, source_total_column);
    console.print(source_lines_total_text);
    console.print_right_aligned(state.compilation.source_line_count.value(), total_width);
    console.print_line();
    console.locate(finished_row, finished_column);
    console.print(finished_text);
    wait_for_enter(console);
}

}  // namespace

std::string command_line_source_name(const std::string& given) {
    const auto first = given.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const auto last = given.find_last_not_of(' ');
    return letters_in_capitals(given.substr(first, last - first + 1));
}

std::string with_source_extension(std::string name) {
    if (!name.ends_with(source_extension)) name += source_extension;
    return name;
}

long command_lines_total(const CompileState& state) {
    const Compilation& compilation = state.compilation;
    return compilation.source_line_count.value() - compilation.first_command_mark + compilation.command_entry_count;
}

void compile_dialog(CompileState& state) {
    const std::string name = settle_source_name(state);
    if (name.empty()) return;
    if (!ask_questions(state, name)) return;
    auto& console = state.pc.console;
    console.locate(stop_row, stop_column);
    console.print(stop_text);

    compile(state);

    show_totals(state);
    enter_step(state, Step::closing_set);
    close_all_files(state);
}

}  // namespace sloom
