/*
 * Runs the interactive compile. It settles which source to compile, from the command line or from
 * a listing and a prompt, repeating until a readable file is named or the answer is empty. It then
 * asks whether to compile, whether to display the source, and which drive to write to; Enter at
 * any question cancels. The compilation itself follows, then the totals screen, then every file is
 * closed. start_compilation is called among the questions because it resets the settings the later
 * answers fill in.
 */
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

using platform::PlacedText;

// Rows and columns of each placed text; the second question's row is one below the first's.
constexpr PlacedText missing_text{8, 13, "The filename you gave does not exist. Please try again."};
constexpr PlacedText continue_text{12, 29, "Press ENTER to continue."};

// The source file's name and compile_question_end follow the first question.
constexpr PlacedText compile_question{12, 20, "Do you wish to COMPILE "};
constexpr std::string_view compile_question_end = " (Y/N)? ";
constexpr PlacedText display_question{13, 14, "Do you wish to display source while compiling (Y/N)? "};
constexpr PlacedText drive_question{14, 21, "Enter drive name to compile to (A-F): "};
constexpr PlacedText stop_text{22, 33, "Press S to stop"};

// Each total follows its text, right-aligned in total_width columns.
constexpr PlacedText command_total{19, 21, command_lines_total_text};
constexpr PlacedText source_total{20, 29, source_lines_total_text};
constexpr int total_width = 5;
constexpr PlacedText finished_text{21, 23, "Compilation finished.  Press ENTER."};

// The names several to a line, in fields of equal width.
void list_sources(CompileState& state) {
    enter_step(state, Step::listing_sources);
    auto& console = state.pc.console;
    const auto names = state.pc.files.list(source_pattern);
    // An empty listing is a run-time error (file not found), not an empty screen.
    if (names.empty()) throw platform::RunTimeError{platform::error_numbers::file_not_found};
    int column = 1;
    for (const std::string& name : names) {
        // Rounds the name up to whole fields, always leaving at least one blank. A 12-character
        // name takes 16 columns; a 16-character name takes 32.
        const int width = (static_cast<int>(name.size()) / listing_field_width + 1) * listing_field_width;
        // A name that would run past the screen's edge starts a new line, unless the line is still
        // empty.
        if (column > 1 && column - 1 + width > platform::screen_columns) {
            console.print_line();
            column = 1;
        }
        console.print(name);
        column += width;
        // A field ending exactly at or past the last column closes the line; otherwise the cursor
        // is moved to the next field's start.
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
    console.print_at(missing_text);
    console.print_at(continue_text);
    read_key_press(console);
}

// The source to compile, or an empty name when the user gave none.
std::string settle_source_name(CompileState& state) {
    auto& console = state.pc.console;
    // The command-line name is tried only on the first pass; after a missing file it is cleared,
    // so the listing and prompt follow.
    std::string name = command_line_source_name(state.command_line_name);
    for (;;) {
        enter_step(state, Step::compile_dialog);
        console.clear();
        // Each new attempt first closes whatever a previous pass left open.
        close_all_files(state);
        if (name.empty()) {
            list_sources(state);
            console.print_line();
            const std::string answer = console.read_line(name_prompt);
            // An empty answer is how the user leaves the dialog; compile_dialog then returns
            // without compiling.
            if (answer.empty()) return {};
            name = fold_capitals(answer);
        }
        console.clear();
        // "CAVE" becomes "CAVE.ADV", and "CAVE.ADV" stays as it is.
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
    console.print_at(compile_question);
    console.print(name + std::string(compile_question_end));
    const char compile_answer = single_key_answer(console);
    // Enter declines without echoing. Any other key is echoed, and only 'Y' goes on.
    if (compile_answer == platform::keys::enter) return false;
    console.print(std::string(1, compile_answer));
    if (compile_answer != 'Y') return false;

    for (;;) {
        // Resets the compilation for this name before the answers are stored. A reset after the
        // questions would wipe source_display and drive_prefix.
        start_compilation(state, name);
        console.print_at(display_question);
        const char answer = single_key_answer(console);
        if (answer == platform::keys::enter) return false;
        console.print(std::string(1, answer));
        if (answer == 'Y' || answer == 'N') {
            state.compilation.source_display = answer == 'Y';
            break;
        }
        console.beep();
    }

    for (;;) {
        console.print_at(drive_question);
        const char drive = single_key_answer(console);
        if (drive == platform::keys::enter) return false;
        console.print(std::string(1, drive));
        // A key outside the drive range beeps and asks again. A valid key gives a prefix such as
        // "B:".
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
    console.print_at(command_total);
    console.print_right_aligned(command_lines_total(state), total_width);
    console.print_line();
    console.print_at(source_total);
    console.print_right_aligned(state.compilation.source_line_count.value(), total_width);
    console.print_line();
    console.print_at(finished_text);
    wait_for_enter(console);
}

}  // namespace

// Only spaces are trimmed, and an all-blank name yields empty. "  cave " becomes "CAVE".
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

// Source lines from the first command mark onward, plus the command entries counted. With 500
// lines, a mark of 120 and 30 entries, the total is 410.
long command_lines_total(const CompileState& state) {
    const Compilation& compilation = state.compilation;
    return compilation.source_line_count.value() - compilation.first_command_mark + compilation.command_entry_count;
}

void compile_dialog(CompileState& state) {
    const std::string name = settle_source_name(state);
    if (name.empty()) return;
    if (!ask_questions(state, name)) return;
    state.pc.console.print_at(stop_text);

    compile(state);

    // Reached only when compile returns. An abandoned compilation throws past the totals and the
    // closing.
    show_totals(state);
    enter_step(state, Step::closing_set);
    close_all_files(state);
}

}  // namespace sloom
