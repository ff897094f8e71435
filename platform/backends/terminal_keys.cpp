#include "platform/backends/terminal_keys.h"

#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS
#include <curses.h>

#include "platform/keyboard/pc_keyboard.h"
#include "platform/screen/cp437.h"

namespace platform {
namespace {

// Each terminal key code names a PC key and whether Shift was held; the PC keyboard
// table says what that delivers (Shift with a navigation key gives the keypad digit
// under it, as on a PC keypad, which programs use to tell a fast move from a slow one).
struct TerminalKey {
    int code;
    std::uint8_t scan;
    bool shift = false;
};

constexpr TerminalKey terminal_keys[] = {
    {KEY_UP, scan_codes::keypad_up},
    {KEY_DOWN, scan_codes::keypad_down},
    {KEY_LEFT, scan_codes::keypad_left},
    {KEY_RIGHT, scan_codes::keypad_right},
    {KEY_HOME, scan_codes::keypad_home},
    {KEY_END, scan_codes::keypad_end},
    {KEY_PPAGE, scan_codes::keypad_page_up},
    {KEY_NPAGE, scan_codes::keypad_page_down},
    {KEY_IC, scan_codes::keypad_insert},
    {KEY_DC, scan_codes::keypad_delete},
    // The keypad corners in application mode, and the VT220 names of Home and End.
    {KEY_A1, scan_codes::keypad_home},
    {KEY_A3, scan_codes::keypad_page_up},
    {KEY_B2, scan_codes::keypad_centre},
    {KEY_C1, scan_codes::keypad_end},
    {KEY_C3, scan_codes::keypad_page_down},
    {KEY_FIND, scan_codes::keypad_home},
    {KEY_SELECT, scan_codes::keypad_end},
    {KEY_F(1), scan_codes::f1 + 0},
    {KEY_F(2), scan_codes::f1 + 1},
    {KEY_F(3), scan_codes::f1 + 2},
    {KEY_F(4), scan_codes::f1 + 3},
    {KEY_F(5), scan_codes::f1 + 4},
    {KEY_F(6), scan_codes::f1 + 5},
    {KEY_F(7), scan_codes::f1 + 6},
    {KEY_F(8), scan_codes::f1 + 7},
    {KEY_F(9), scan_codes::f1 + 8},
    {KEY_F(10), scan_codes::f1 + 9},
    {KEY_ENTER, scan_codes::enter},
    {KEY_BACKSPACE, scan_codes::backspace},
    {KEY_SR, scan_codes::keypad_up, true},
    {KEY_SF, scan_codes::keypad_down, true},
    {KEY_SLEFT, scan_codes::keypad_left, true},
    {KEY_SRIGHT, scan_codes::keypad_right, true},
    {KEY_SHOME, scan_codes::keypad_home, true},
    {KEY_SEND, scan_codes::keypad_end, true},
    {KEY_SPREVIOUS, scan_codes::keypad_page_up, true},
    {KEY_SNEXT, scan_codes::keypad_page_down, true},
    {KEY_SIC, scan_codes::keypad_insert, true},
    {KEY_SDC, scan_codes::keypad_delete, true},
    {KEY_BTAB, scan_codes::tab, true},
};

struct KeySequence {
    const char* sequence;
    int code;
};

// xterm, VT220, rxvt and the Linux console between them.
constexpr KeySequence common_sequences[] = {
    {"\033[A", KEY_UP}, {"\033OA", KEY_UP}, {"\033[B", KEY_DOWN},
    {"\033OB", KEY_DOWN}, {"\033[C", KEY_RIGHT}, {"\033OC", KEY_RIGHT},
    {"\033[D", KEY_LEFT}, {"\033OD", KEY_LEFT}, {"\033[H", KEY_HOME},
    {"\033OH", KEY_HOME}, {"\033[1~", KEY_HOME}, {"\033[7~", KEY_HOME},
    {"\033[F", KEY_END}, {"\033OF", KEY_END}, {"\033[4~", KEY_END},
    {"\033[8~", KEY_END}, {"\033[2~", KEY_IC}, {"\033[3~", KEY_DC},
    {"\033[5~", KEY_PPAGE}, {"\033[6~", KEY_NPAGE}, {"\033OP", KEY_F(1)},
    {"\033OQ", KEY_F(2)}, {"\033OR", KEY_F(3)}, {"\033OS", KEY_F(4)},
    {"\033[11~", KEY_F(1)}, {"\033[12~", KEY_F(2)}, {"\033[13~", KEY_F(3)},
    {"\033[14~", KEY_F(4)}, {"\033[[A", KEY_F(1)}, {"\033[[B", KEY_F(2)},
    {"\033[[C", KEY_F(3)}, {"\033[[D", KEY_F(4)}, {"\033[[E", KEY_F(5)},
    {"\033[15~", KEY_F(5)}, {"\033[17~", KEY_F(6)}, {"\033[18~", KEY_F(7)},
    {"\033[19~", KEY_F(8)}, {"\033[20~", KEY_F(9)}, {"\033[21~", KEY_F(10)},
    {"\033[1;2A", KEY_SR}, {"\033[a", KEY_SR}, {"\033[1;2B", KEY_SF},
    {"\033[b", KEY_SF}, {"\033[1;2C", KEY_SRIGHT}, {"\033[c", KEY_SRIGHT},
    {"\033[1;2D", KEY_SLEFT}, {"\033[d", KEY_SLEFT}, {"\033[1;2H", KEY_SHOME},
    {"\033[7$", KEY_SHOME}, {"\033[1;2F", KEY_SEND}, {"\033[8$", KEY_SEND},
    {"\033[5;2~", KEY_SPREVIOUS}, {"\033[5$", KEY_SPREVIOUS}, {"\033[6;2~", KEY_SNEXT},
    {"\033[6$", KEY_SNEXT}, {"\033[2;2~", KEY_SIC}, {"\033[2$", KEY_SIC},
    {"\033[3;2~", KEY_SDC}, {"\033[3$", KEY_SDC}, {"\033[Z", KEY_BTAB},
};

struct CharacterKey {
    char32_t character;
    std::uint8_t scan;
};

// Terminals disagree on what Enter and Backspace send; a PC sends 13 and 8.
constexpr CharacterKey character_keys[] = {
    {U'\r', scan_codes::enter},     {U'\n', scan_codes::enter},  {0x7F, scan_codes::backspace},
    {0x08, scan_codes::backspace}, {0x1B, scan_codes::escape}, {U'\t', scan_codes::tab},
};

}  // namespace

std::optional<Key> key_from_terminal_code(int code) {
    for (const auto& entry : terminal_keys) {
        if (entry.code == code) return pc_key_press(entry.scan, Modifiers{.shift = entry.shift});
    }
    return std::nullopt;
}

void define_common_key_sequences() {
    for (const auto& entry : common_sequences) {
        // A sequence the terminal's own entry knows (or that clashes with one) keeps its meaning.
        if (key_defined(entry.sequence) == 0) define_key(entry.sequence, entry.code);
    }
}

std::optional<Key> key_from_character(char32_t character) {
    for (const auto& entry : character_keys) {
        if (entry.character == character) return pc_key_press(entry.scan, {});
    }
    // NUL (Ctrl-Space) would read as the first half of an extended key.
    if (character == 0 || character == interrupt_character) return std::nullopt;
    // Ctrl+letter arrives as codes 1-31, as it does on a PC.
    if (character < 0x80) return keys::character(static_cast<std::uint8_t>(character));
    if (auto code = cp437_byte(character)) return keys::character(*code);
    return std::nullopt;
}

}  // namespace platform
