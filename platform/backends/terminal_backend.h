#pragma once
// The emulated PC shown in a real terminal through ncursesw: every cell drawn as its
// code page 437 glyph in the PC colours, keys decoded into PC keys, Ctrl-C, SIGTERM and
// SIGHUP turned into a ProgramEnd so that the program unwinds and closes its files.
#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>

#include "platform/backends/backend.h"
#include "platform/backends/terminal_signals.h"

struct screen;  // curses' SCREEN, kept out of this header with the rest of curses

namespace platform {

// How many colours the terminal can show, which decides how the PC colours map onto it.
enum class ColourDepth { mono, eight, sixteen };

// The terminal's rendering of one cell: curses colour numbers and attributes.
struct TerminalLook {
    short foreground = 7;
    short background = 0;
    bool bold = false;     // stands in for the bright colours 8-15 when only 8 exist
    bool blink = false;
    bool reverse = false;  // mono terminals: a light grey background
    bool operator==(const TerminalLook&) const = default;
};

ColourDepth colour_depth_for(int colours, int colour_pairs);
// Curses numbers the eight base colours in another order than the PC (blue and red,
// cyan and brown trade places).
short curses_colour(int pc_colour);
TerminalLook terminal_look(const Cell& cell, ColourDepth depth);
// The colour pair set up for a foreground and background; 0 (the terminal's default
// colours) when the terminal has too few pairs for it.
short colour_pair_number(short foreground, short background, int colour_pairs);

class TerminalBackend final : public Backend {
public:
    // Takes over the terminal on standard input and output. Throws std::runtime_error
    // with the reason when there is none, or no UTF-8 locale to show the glyphs with.
    TerminalBackend();
    // Gives the terminal back as it was.
    ~TerminalBackend() override;
    TerminalBackend(const TerminalBackend&) = delete;
    TerminalBackend& operator=(const TerminalBackend&) = delete;

    void present(const Display& display) override;
    std::optional<Key> next_key(std::optional<std::chrono::milliseconds> timeout, bool working) override;
    void beep() override;

private:
    using Cells = std::array<std::array<Cell, screen_columns>, screen_rows>;

    void throw_if_interrupted();
    void read_pending_input();
    void repaint_all();
    void draw_cell(int row, int column, const Cell& cell);
    void show_enlarge_notice(int rows, int columns);
    void place_cursor();
    void leave_last_screen_behind() const;

    TerminalSignals signals_;
    struct screen* terminal_ = nullptr;
    ColourDepth depth_ = ColourDepth::mono;
    int colour_pairs_ = 0;
    Cells shown_{};  // what the terminal shows (or would, when it is too small)
    int cursor_row_ = 1;
    int cursor_column_ = 1;
    const TextScreen* last_screen_ = nullptr;
    std::uint64_t last_generation_ = 0;
    bool repaint_needed_ = true;
    bool fits_ = true;
    std::deque<Key> keys_;  // decoded but not yet asked for
    std::chrono::steady_clock::time_point last_look_{};  // at the terminal, by a poll that never waits
};

}  // namespace platform
