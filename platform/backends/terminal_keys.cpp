#include "platform/backends/terminal_keys.h"

#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS
#include <curses.h>

#include "platform/backends/cp437.h"

namespace platform {
namespace {

constexpr std::uint8_t shift_tab_scan = 15;

struct TerminalKey {
    int code;
    Key key;
};

constexpr Key keypad_digit(char digit) { return keys::character(static_cast<std::uint8_t>(digit)); }

// Shift with a navigation key gives the keypad digit under it, as on a PC keypad;
// programs use that to tell a fast move from a slow one.
constexpr TerminalKey terminal_keys[] = {
    {KEY_UP, keys::extended(keys::up)},
    {KEY_DOWN, keys::extended(keys::down)},
    {KEY_LEFT, keys::extended(keys::left)},
    {KEY_RIGHT, keys::extended(keys::right)},
    {KEY_HOME, keys::extended(keys::home)},
    {KEY_END, keys::extended(keys::end)},
    {KEY_PPAGE, keys::extended(keys::page_up)},
    {KEY_NPAGE, keys::extended(keys::page_down)},
    {KEY_IC, keys::extended(keys::insert)},
    {KEY_DC, keys::extended(keys::del)},
    // The keypad corners in application mode, and the VT220 names of Home and End.
    {KEY_A1, keys::extended(keys::home)},
    {KEY_A3, keys::extended(keys::page_up)},
    {KEY_C1, keys::extended(keys::end)},
    {KEY_C3, keys::extended(keys::page_down)},
    {KEY_FIND, keys::extended(keys::home)},
    {KEY_SELECT, keys::extended(keys::end)},
    {KEY_ENTER, keys::character(keys::enter)},
    {KEY_BACKSPACE, keys::character(keys::backspace)},
    {KEY_SR, keypad_digit('8')},
    {KEY_SF, keypad_digit('2')},
    {KEY_SLEFT, keypad_digit('4')},
    {KEY_SRIGHT, keypad_digit('6')},
    {KEY_SHOME, keypad_digit('7')},
    {KEY_SEND, keypad_digit('1')},
    {KEY_SPREVIOUS, keypad_digit('9')},
    {KEY_SNEXT, keypad_digit('3')},
    {KEY_SIC, keypad_digit('0')},
    {KEY_SDC, keypad_digit('.')},
    {KEY_BTAB, keys::extended(shift_tab_scan)},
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
    Key key;
};

// Terminals disagree on what Enter and Backspace send; a PC sends 13 and 8.
constexpr CharacterKey character_keys[] = {
    {U'\r', keys::character(keys::enter)},
    {U'\n', keys::character(keys::enter)},
    {0x7F, keys::character(keys::backspace)},
    {0x08, keys::character(keys::backspace)},
    {0x1B, keys::character(keys::escape)},
    {U'\t', keys::character(keys::tab)},
};

}  // namespace

std::optional<Key> key_from_terminal_code(int code) {
    for (const auto& entry : terminal_keys) {
        if (entry.code == code) return entry.key;
    }
    if (code >= KEY_F(1) && code <= KEY_F(keys::function_keys)) return keys::function_key(code - KEY_F0);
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
        if (entry.character == character) return entry.key;
    }
    // NUL (Ctrl-Space) would read as the first half of an extended key.
    if (character == 0 || character == interrupt_character) return std::nullopt;
    // Ctrl+letter arrives as codes 1-31, as it does on a PC.
    if (character < 0x80) return keys::character(static_cast<std::uint8_t>(character));
    if (auto code = cp437_byte(character)) return keys::character(*code);
    return std::nullopt;
}

}  // namespace platform
