#include "player/texts.h"

#include "platform/screen/text_screen.h"
#include "player/player_texts.h"

namespace slplay {

namespace {

constexpr char blank = ' ';

platform::Console& console_of(PlayState& state) { return state.pc.console; }

void record(PlayState& state, std::string_view line) {
    if (state.transcript) state.transcript->add_line(line);
}

// A key was pressed: what is on the screen since then has been seen.
void key_pressed(PlayState& state) { state.lines_since_key = 0; }

std::uint8_t read_whole_key(platform::Console& console) {
    const std::uint8_t code = console.read_key();
    if (code == 0) console.read_key();  // an extended key's scan code
    return code;
}

// Before another line goes out: when the lines since the last key fill the rows that
// scroll but one, the earliest of them would scroll away unseen. A play that no person
// watches never waits here.
void pause_when_screen_full(PlayState& state) {
    platform::Console& console = console_of(state);
    const platform::TextScreen& screen = console.screen();
    const int rows = screen.window_last_row() - screen.window_first_row() + 1;
    if (state.lines_since_key < rows - 1 || !console.attended()) return;
    const int row = screen.cursor_row();
    console.print(texts::more);
    read_whole_key(console);
    console.locate(row, 1);
    console.print(std::string(texts::more.size(), blank));
    console.locate(row, 1);
    key_pressed(state);
}

}  // namespace

std::vector<std::string_view> wrapped(std::string_view line, int width) {
    const auto columns = static_cast<std::size_t>(width);
    std::vector<std::string_view> pieces;
    while (line.size() > columns) {
        std::size_t cut = line.substr(0, columns + 1).find_last_of(blank);
        std::string_view piece = line.substr(0, cut == std::string_view::npos ? 0 : cut);
        while (!piece.empty() && piece.back() == blank) piece.remove_suffix(1);
        if (piece.empty()) {
            // No blank to cut at, or only blanks before it: the line is cut at the edge.
            piece = line.substr(0, columns);
            cut = columns;
        } else {
            ++cut;
        }
        pieces.push_back(piece);
        line.remove_prefix(cut);
        while (!line.empty() && line.front() == blank) line.remove_prefix(1);
        if (line.empty()) return pieces;
    }
    pieces.push_back(line);
    return pieces;
}

void start_new_line(PlayState& state) {
    platform::Console& console = console_of(state);
    if (console.screen().cursor_column() != 1) console.print_line();
}

void print_line(PlayState& state, std::string_view line) {
    platform::Console& console = console_of(state);
    start_new_line(state);
    for (const std::string_view piece : wrapped(line, platform::screen_columns)) {
        pause_when_screen_full(state);
        console.print_line(piece);
        ++state.lines_since_key;
    }
    // The line as the game printed it: where the screen wrapped it is no concern of a diff.
    record(state, line);
}

void print_lines(PlayState& state, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) print_line(state, line);
}

std::string ask_line(PlayState& state, std::string_view prompt) {
    start_new_line(state);
    pause_when_screen_full(state);
    const std::string answer = console_of(state).read_line(prompt, longest_typed_line);
    key_pressed(state);
    record(state, std::string(prompt) + answer);
    return answer;
}

std::uint8_t ask_key(PlayState& state, std::string_view question) {
    platform::Console& console = console_of(state);
    start_new_line(state);
    pause_when_screen_full(state);
    console.print(question);
    const std::uint8_t key = read_whole_key(console);
    key_pressed(state);
    std::string shown(question);
    if (key >= ' ') {
        const char typed = static_cast<char>(key);
        console.print(std::string_view(&typed, 1));
        shown += typed;
    }
    console.print_line();
    record(state, shown);
    return key;
}

void wait_for_key(PlayState& state) {
    read_whole_key(console_of(state));
    key_pressed(state);
}

}  // namespace slplay
