#include "platform/backends/terminal_backend.h"

#include <langinfo.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>

#include "platform/screen/cp437.h"
#include "platform/backends/terminal_keys.h"
#include "platform/screen/renderer.h"
#include "platform/program_end.h"

// Last, and without its macros, so that curses' names cannot clash with the platform's.
#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS
#include <curses.h>

namespace platform {
namespace {

constexpr int escape_delay_ms = 25;
constexpr int base_colours = 8;
constexpr int bright_bit = 8;
constexpr int pc_colours = 16;
constexpr short plain_foreground = 7;
constexpr short plain_background = 0;
constexpr const char* enlarge_notice = "Please enlarge this terminal to at least 80 x 25 characters";
// A program at work polls for a key between every two source lines, far more often than
// anyone types; looking at the terminal costs a system call, so a poll that never waits
// looks at most this often. Keys typed meanwhile wait in the terminal.
constexpr std::chrono::milliseconds working_look_interval{5};

// The terminal in use, for the emergency restore; the process has one terminal.
SCREEN* active_terminal = nullptr;
std::terminate_handler previous_terminate = nullptr;

void restore_terminal() {
    if (active_terminal != nullptr && !isendwin()) endwin();
}

void restore_terminal_then_terminate() {
    restore_terminal();
    if (previous_terminate != nullptr) previous_terminate();
    std::abort();
}

// For the ways out that skip the destructor: std::exit and an exception nobody catches.
void register_emergency_restore() {
    static const bool registered = [] {
        std::atexit(restore_terminal);
        previous_terminate = std::set_terminate(restore_terminal_then_terminate);
        return true;
    }();
    (void)registered;
}

bool codeset_is_utf8() { return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0; }

// Only the character type changes: the numbers keep the C decimal point.
void choose_utf8_locale() {
    std::setlocale(LC_CTYPE, "");
    if (codeset_is_utf8()) return;
    if (std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr && codeset_is_utf8()) return;
    throw std::runtime_error("no UTF-8 locale is available (neither the environment's nor C.UTF-8)");
}

void require_terminal() {
    if (!isatty(STDIN_FILENO)) throw std::runtime_error("standard input is not a terminal");
    if (!isatty(STDOUT_FILENO)) throw std::runtime_error("standard output is not a terminal");
    const char* type = std::getenv("TERM");
    if (type == nullptr || *type == '\0') throw std::runtime_error("TERM is not set");
}

bool can_place_cursor() {
    const char* capability = tigetstr("cup");
    return capability != nullptr && capability != reinterpret_cast<const char*>(-1);
}

// Every key reaches the program as a PC key except Ctrl-C, which stays the interrupt;
// Ctrl-S, Ctrl-Q, Ctrl-Z and Ctrl-\ are keys like any other, as on a PC.
void keep_only_the_interrupt_key() {
    termios modes{};
    if (tcgetattr(STDIN_FILENO, &modes) != 0) return;
    modes.c_lflag |= ISIG;
    modes.c_cc[VQUIT] = _POSIX_VDISABLE;
    modes.c_cc[VSUSP] = _POSIX_VDISABLE;
    tcsetattr(STDIN_FILENO, TCSANOW, &modes);
    def_prog_mode();
}

}  // namespace

ColourDepth colour_depth_for(int colours, int colour_pairs) {
    if (colours >= pc_colours && colour_pairs > pc_colours * base_colours) return ColourDepth::sixteen;
    if (colours >= base_colours) return ColourDepth::eight;
    return ColourDepth::mono;
}

short curses_colour(int pc_colour) {
    static constexpr short order[base_colours] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                                  COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
    return order[pc_colour % base_colours];
}

TerminalLook terminal_look(const Cell& cell, ColourDepth depth) {
    const int foreground = cell.foreground % pc_colours;
    const bool bright = (foreground & bright_bit) != 0;
    TerminalLook look;
    look.blink = cell.foreground >= blink_offset;
    switch (depth) {
    case ColourDepth::sixteen:
        look.foreground = static_cast<short>(curses_colour(foreground) + (bright ? bright_bit : 0));
        look.background = curses_colour(cell.background);
        break;
    case ColourDepth::eight:
        look.foreground = curses_colour(foreground);
        look.background = curses_colour(cell.background);
        look.bold = bright;
        break;
    case ColourDepth::mono:
        look.bold = bright;
        look.reverse = cell.background % base_colours == plain_foreground;
        break;
    }
    return look;
}

short colour_pair_number(short foreground, short background, int colour_pairs) {
    const int pair = 1 + foreground * base_colours + background;
    return pair < colour_pairs ? static_cast<short>(pair) : 0;
}

TerminalBackend::TerminalBackend() {
    choose_utf8_locale();
    require_terminal();
    terminal_ = newterm(nullptr, stdout, stdin);
    if (terminal_ == nullptr) {
        throw std::runtime_error(std::string("the terminal type \"") + std::getenv("TERM") + "\" is not known");
    }
    set_term(terminal_);
    if (!can_place_cursor()) {
        endwin();
        delscreen(terminal_);
        throw std::runtime_error(std::string("the terminal type \"") + std::getenv("TERM") +
                                 "\" cannot place the cursor");
    }
    active_terminal = terminal_;
    register_emergency_restore();

    raw();
    keep_only_the_interrupt_key();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    define_common_key_sequences();
    nodelay(stdscr, TRUE);
    intrflush(stdscr, FALSE);
    set_escdelay(escape_delay_ms);
    curs_set(1);

    if (has_colors()) {
        start_color();
        depth_ = colour_depth_for(COLORS, COLOR_PAIRS);
        colour_pairs_ = COLOR_PAIRS;
        const int foregrounds = depth_ == ColourDepth::sixteen ? pc_colours : base_colours;
        for (short foreground = 0; foreground < foregrounds; ++foreground) {
            for (short background = 0; background < base_colours; ++background) {
                if (short pair = colour_pair_number(foreground, background, colour_pairs_)) {
                    init_pair(pair, foreground, background);
                }
            }
        }
        // Around the 80 x 25 cells of a larger terminal the PC's black shows.
        const short plain = colour_pair_number(plain_foreground, plain_background, colour_pairs_);
        wbkgdset(stdscr, ' ' | COLOR_PAIR(plain));
    }
    signals_.watch_resizes();
}

TerminalBackend::~TerminalBackend() {
    endwin();
    delscreen(terminal_);
    active_terminal = nullptr;
    leave_last_screen_behind();
}

// Leaving the alternate screen wipes what the program showed last; a PC left its last
// screen standing ("CONVERSION COMPLETED."), so its text rows are written out again as
// plain glyphs, down to the last row that holds anything.
void TerminalBackend::leave_last_screen_behind() const {
    int last_row = 0;
    for (int row = 0; row < screen_rows; ++row)
        for (const Cell& cell : shown_[row])
            if (cell.code != ' ' && cell.code != 0 && cell.code != 255) last_row = row + 1;
    std::string text;
    for (int row = 0; row < last_row; ++row) {
        std::string line;
        for (const Cell& cell : shown_[row]) append_utf8(line, cp437_glyph(cell.code));
        while (!line.empty() && line.back() == ' ') line.pop_back();
        text += line + "\n";
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

void TerminalBackend::throw_if_interrupted() {
    if (const int signal_number = signals_.take_ending_signal()) throw interrupted_by(signal_number);
}

// Shows the text cells, in every mode.
void TerminalBackend::present(const Display& display) {
    const TextScreen& screen = display.text();
    throw_if_interrupted();
    if (signals_.take_resize()) read_pending_input();
    last_display_ = &display;
    if (display.mode_info().graphic) {
        present_picture(display);
        return;
    }
    if (showing_picture_) leave_picture();
    if (!repaint_needed_ && &screen == last_screen_ && screen.generation() == last_generation_) return;
    last_screen_ = &screen;
    last_generation_ = screen.generation();
    cursor_row_ = std::clamp(screen.cursor_row(), 1, screen_rows);
    cursor_column_ = std::clamp(screen.cursor_column(), 1, screen_columns);

    for (int row = 0; row < screen_rows; ++row) {
        for (int column = 0; column < screen_columns; ++column) {
            const Cell& cell = screen.cell(row + 1, column + 1);
            if (cell == shown_[row][column] && !repaint_needed_) continue;
            shown_[row][column] = cell;
            if (fits_ && !repaint_needed_) draw_cell(row, column, cell);
        }
    }
    if (repaint_needed_) {
        repaint_all();
        return;
    }
    place_cursor();
    wrefresh(stdscr);
}

void TerminalBackend::repaint_all() {
    if (showing_picture_) {
        picture_repaint_needed_ = true;
        if (last_display_ != nullptr) present_picture(*last_display_);
        return;
    }
    repaint_needed_ = false;
    werase(stdscr);
    int rows = 0;
    int columns = 0;
    getmaxyx(stdscr, rows, columns);
    fits_ = rows >= screen_rows && columns >= screen_columns;
    if (fits_) {
        for (int row = 0; row < screen_rows; ++row) {
            for (int column = 0; column < screen_columns; ++column) draw_cell(row, column, shown_[row][column]);
        }
        place_cursor();
    } else {
        show_enlarge_notice(rows, columns);
    }
    // Whatever the terminal did to its contents while resizing, it gets all of it again.
    clearok(curscr, TRUE);
    wrefresh(stdscr);
}

void TerminalBackend::draw_cell(int row, int column, const Cell& cell) {
    const TerminalLook look = terminal_look(cell, depth_);
    attr_t attributes = A_NORMAL;
    if (look.bold) attributes |= A_BOLD;
    if (look.blink) attributes |= A_BLINK;
    if (look.reverse) attributes |= A_REVERSE;
    const short pair =
        depth_ == ColourDepth::mono ? 0 : colour_pair_number(look.foreground, look.background, colour_pairs_);
    // Only glyphs are drawn, never the byte itself, so no file can send the terminal a
    // control sequence.
    const wchar_t glyph[] = {static_cast<wchar_t>(cp437_glyph(cell.code)), L'\0'};
    cchar_t shown{};
    setcchar(&shown, glyph, attributes, pair, nullptr);
    // The bottom right cell reports an error because the cursor cannot move past it,
    // yet it is drawn.
    mvwadd_wch(stdscr, row, column, &shown);
}

// Curses knows nothing of the picture: it is written to the terminal directly, only the
// cells that changed, and curses is told to redraw everything once text comes back.
void TerminalBackend::present_picture(const Display& display) {
    const TextScreen& screen = display.text();
    for (int row = 0; row < screen_rows; ++row)
        for (int column = 0; column < screen_columns; ++column) shown_[row][column] = screen.cell(row + 1, column + 1);
    if (!showing_picture_) {
        showing_picture_ = true;
        picture_repaint_needed_ = true;
        curs_set(0);
        // Curses brings the terminal in line with its own idea of it now, so that no later
        // wait for a key (which refreshes a touched window) clears the picture away.
        werase(stdscr);
        wrefresh(stdscr);
    }
    if (!picture_repaint_needed_ && display.generation() == last_picture_generation_) return;
    last_picture_generation_ = display.generation();

    int rows = 0;
    int columns = 0;
    getmaxyx(stdscr, rows, columns);
    std::string out;
    if (rows < screen_rows || columns < screen_columns) {
        if (picture_repaint_needed_ || fits_) {
            fits_ = false;
            werase(stdscr);
            show_enlarge_notice(rows, columns);
            clearok(curscr, TRUE);
            wrefresh(stdscr);
        }
        picture_repaint_needed_ = false;
        shown_picture_.clear();
        return;
    }
    fits_ = true;
    const PictureArea area = picture_area(columns, rows);
    if (picture_repaint_needed_ || area.columns != shown_area_.columns || area.rows != shown_area_.rows ||
        area.left != shown_area_.left || area.top != shown_area_.top) {
        out += "\033[0m\033[40m\033[2J";  // the PC's black around the picture
        shown_picture_.clear();
        shown_area_ = area;
    }
    picture_repaint_needed_ = false;
    render(display, picture_);
    compose_picture(display, picture_, area, picture_cells_);
    shown_picture_.resize(picture_cells_.size(), TerminalCell{U'\0', {}, {}});
    std::optional<Rgb> ink;
    std::optional<Rgb> paper;
    int next_row = -1;
    int next_column = -1;
    for (int row = 0; row < area.rows; ++row) {
        for (int column = 0; column < area.columns; ++column) {
            const auto i = static_cast<std::size_t>(row * area.columns + column);
            const TerminalCell& cell = picture_cells_[i];
            if (cell == shown_picture_[i]) continue;
            shown_picture_[i] = cell;
            if (row != next_row || column != next_column) {
                out += "\033[" + std::to_string(area.top + row + 1) + ';' + std::to_string(area.left + column + 1) + 'H';
            }
            if (ink != cell.ink) out += colour_escape(cell.ink, true, true_colour_);
            if (paper != cell.paper) out += colour_escape(cell.paper, false, true_colour_);
            ink = cell.ink;
            paper = cell.paper;
            append_utf8(out, cell.glyph);
            next_row = row;
            next_column = column + 1;
        }
    }
    if (out.empty()) return;
    out += "\033[0m";
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
}

void TerminalBackend::leave_picture() {
    showing_picture_ = false;
    shown_picture_.clear();
    curs_set(1);
    repaint_needed_ = true;
}

void TerminalBackend::show_enlarge_notice(int rows, int columns) {
    const std::string notice = std::string(enlarge_notice) + " (it is " + std::to_string(columns) + " x " +
                               std::to_string(rows) + " now).";
    mvwaddstr(stdscr, 0, 0, notice.c_str());
}

void TerminalBackend::place_cursor() {
    if (fits_) wmove(stdscr, cursor_row_ - 1, cursor_column_ - 1);
}

void TerminalBackend::read_pending_input() {
    for (;;) {
        wint_t input = 0;
        const int kind = wget_wch(stdscr, &input);
        if (kind == ERR) return;
        if (kind == KEY_CODE_YES) {
            if (input == KEY_RESIZE) {
                repaint_all();
            } else if (auto key = key_from_terminal_code(static_cast<int>(input))) {
                keys_.push_back(*key);
            }
        } else if (static_cast<char32_t>(input) == interrupt_character) {
            throw interrupted_by(SIGINT);
        } else if (auto key = key_from_character(static_cast<char32_t>(input))) {
            keys_.push_back(*key);
        }
    }
}

std::optional<Key> TerminalBackend::next_key(std::optional<std::chrono::milliseconds> timeout,
                                             [[maybe_unused]] bool working) {
    using Clock = std::chrono::steady_clock;
    // While the enlarge notice stands, the program's screen cannot be seen: keys wait in
    // the buffer until it can, so that none acts blind on it.
    const auto key_ready = [this] { return fits_ && !keys_.empty(); };
    if (timeout && timeout->count() == 0 && !key_ready()) {
        throw_if_interrupted();
        const auto now = Clock::now();
        if (now - last_look_ < working_look_interval) return std::nullopt;
        last_look_ = now;
    }
    std::optional<Clock::time_point> deadline;
    if (timeout) deadline = Clock::now() + *timeout;
    for (;;) {
        throw_if_interrupted();
        if (key_ready()) {
            const Key key = keys_.front();
            keys_.pop_front();
            return key;
        }
        int wait_ms = -1;  // no deadline: until something happens
        if (deadline) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now());
            wait_ms = static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, left.count()));
        }
        pollfd watched[] = {{STDIN_FILENO, POLLIN, 0}, {signals_.wake_descriptor(), POLLIN, 0}};
        const int ready = ::poll(watched, std::size(watched), wait_ms);
        if (ready < 0 && errno != EINTR) {
            throw std::runtime_error(std::string("waiting for a key failed: ") + std::strerror(errno));
        }
        const bool keyboard = ready > 0 && watched[0].revents != 0;
        if (ready > 0 && watched[1].revents != 0) signals_.drain();
        const std::size_t keys_before = keys_.size();
        if (signals_.take_resize() || keyboard) read_pending_input();
        // A terminal that went away leaves standard input readable for ever, with nothing in it.
        if (keyboard && keys_.size() == keys_before && (watched[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
            throw interrupted_by(SIGHUP);
        }
        if (!key_ready() && deadline && Clock::now() >= *deadline) {
            throw_if_interrupted();
            return std::nullopt;
        }
    }
}

void TerminalBackend::beep() { ::beep(); }

}  // namespace platform
