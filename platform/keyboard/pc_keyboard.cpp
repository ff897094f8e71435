/*
 * One constant table of PC keys, sorted by scan code and checked at compile time, answers every
 * keyboard lookup. A row holds, in order, the scan code, the script name, and what the key gives
 * alone, with Shift, with Ctrl, with Alt and as a keypad digit. An empty optional means that
 * combination gives nothing. pc_key_by_scan finds a row by binary search, and pc_key_by_name finds
 * one by a linear scan. pc_key_press finds the row and picks one of its columns from the modifiers
 * held. A scan code with no row gives no key.
 */
#include "platform/keyboard/pc_keyboard.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {

// Short helpers, so each table row fits on one line: c gives a character key, and e gives an
// extended key whose code is 0.
constexpr std::optional<Key> none = std::nullopt;
constexpr std::optional<Key> c(std::uint8_t code) { return keys::character(code); }
constexpr std::optional<Key> e(std::uint8_t scan) { return keys::extended(scan); }

// What the PC's BIOS hands a program for each key. A letter with Ctrl is its control
// code (A is 1); Alt with a letter or digit gives an extended key of its own, which is
// how programs of the time took Alt shortcuts.
constexpr PcKey table[] = {
    {1, "ESC", c(27), c(27), c(27), e(1), none},
    {2, "", c('1'), c('!'), none, e(120), none},
    {3, "", c('2'), c('@'), e(3), e(121), none},
    {4, "", c('3'), c('#'), none, e(122), none},
    {5, "", c('4'), c('$'), none, e(123), none},
    {6, "", c('5'), c('%'), none, e(124), none},
    {7, "", c('6'), c('^'), c(30), e(125), none},
    {8, "", c('7'), c('&'), none, e(126), none},
    {9, "", c('8'), c('*'), none, e(127), none},
    {10, "", c('9'), c('('), none, e(128), none},
    {11, "", c('0'), c(')'), none, e(129), none},
    {12, "", c('-'), c('_'), c(31), e(130), none},
    {13, "", c('='), c('+'), none, e(131), none},
    {14, "BS", c(8), c(8), c(127), e(14), none},
    {15, "TAB", c(9), e(15), e(148), e(165), none},
    {16, "", c('q'), c('Q'), c(17), e(16), none},
    {17, "", c('w'), c('W'), c(23), e(17), none},
    {18, "", c('e'), c('E'), c(5), e(18), none},
    {19, "", c('r'), c('R'), c(18), e(19), none},
    {20, "", c('t'), c('T'), c(20), e(20), none},
    {21, "", c('y'), c('Y'), c(25), e(21), none},
    {22, "", c('u'), c('U'), c(21), e(22), none},
    {23, "", c('i'), c('I'), c(9), e(23), none},
    {24, "", c('o'), c('O'), c(15), e(24), none},
    {25, "", c('p'), c('P'), c(16), e(25), none},
    {26, "", c('['), c('{'), c(27), e(26), none},
    {27, "", c(']'), c('}'), c(29), e(27), none},
    {28, "ENTER", c(13), c(13), c(10), e(28), none},
    {30, "", c('a'), c('A'), c(1), e(30), none},
    {31, "", c('s'), c('S'), c(19), e(31), none},
    {32, "", c('d'), c('D'), c(4), e(32), none},
    {33, "", c('f'), c('F'), c(6), e(33), none},
    {34, "", c('g'), c('G'), c(7), e(34), none},
    {35, "", c('h'), c('H'), c(8), e(35), none},
    {36, "", c('j'), c('J'), c(10), e(36), none},
    {37, "", c('k'), c('K'), c(11), e(37), none},
    {38, "", c('l'), c('L'), c(12), e(38), none},
    {39, "", c(';'), c(':'), none, e(39), none},
    {40, "", c('\''), c('"'), none, e(40), none},
    {41, "", c('`'), c('~'), none, e(41), none},
    {43, "", c('\\'), c('|'), c(28), e(43), none},
    {44, "", c('z'), c('Z'), c(26), e(44), none},
    {45, "", c('x'), c('X'), c(24), e(45), none},
    {46, "", c('c'), c('C'), c(3), e(46), none},
    {47, "", c('v'), c('V'), c(22), e(47), none},
    {48, "", c('b'), c('B'), c(2), e(48), none},
    {49, "", c('n'), c('N'), c(14), e(49), none},
    {50, "", c('m'), c('M'), c(13), e(50), none},
    {51, "", c(','), c('<'), none, e(51), none},
    {52, "", c('.'), c('>'), none, e(52), none},
    {53, "", c('/'), c('?'), none, e(53), none},
    {55, "", c('*'), c('*'), e(150), e(55), none},
    {57, "", c(' '), c(' '), c(' '), c(' '), none},
    {59, "F1", e(59), e(84), e(94), e(104), none},
    {60, "F2", e(60), e(85), e(95), e(105), none},
    {61, "F3", e(61), e(86), e(96), e(106), none},
    {62, "F4", e(62), e(87), e(97), e(107), none},
    {63, "F5", e(63), e(88), e(98), e(108), none},
    {64, "F6", e(64), e(89), e(99), e(109), none},
    {65, "F7", e(65), e(90), e(100), e(110), none},
    {66, "F8", e(66), e(91), e(101), e(111), none},
    {67, "F9", e(67), e(92), e(102), e(112), none},
    {68, "F10", e(68), e(93), e(103), e(113), none},
    {71, "HOME", e(71), e(71), e(119), none, c('7')},
    {72, "UP", e(72), e(72), e(141), none, c('8')},
    {73, "PGUP", e(73), e(73), e(132), none, c('9')},
    {74, "", c('-'), c('-'), e(142), e(74), none},
    {75, "LEFT", e(75), e(75), e(115), none, c('4')},
    {76, "", none, none, e(143), none, c('5')},
    {77, "RIGHT", e(77), e(77), e(116), none, c('6')},
    {78, "", c('+'), c('+'), e(144), e(78), none},
    {79, "END", e(79), e(79), e(117), none, c('1')},
    {80, "DOWN", e(80), e(80), e(145), none, c('2')},
    {81, "PGDN", e(81), e(81), e(118), none, c('3')},
    {82, "INS", e(82), e(82), e(146), none, c('0')},
    {83, "DEL", e(83), e(83), e(147), none, c('.')},
    {87, "", e(133), e(135), e(137), e(139), none},
    {88, "", e(134), e(136), e(138), e(140), none},
};

// The scan codes must strictly increase: each appears once, and lower_bound in pc_key_by_scan
// depends on the order. A row added out of place stops the build.
constexpr bool sorted_by_scan() {
    for (std::size_t i = 1; i < std::size(table); ++i) {
        if (table[i - 1].scan >= table[i].scan) return false;
    }
    return true;
}
static_assert(sorted_by_scan(), "the key table is looked up by scan code");

}  // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const PcKey> pc_keys() { return table; }

const PcKey* pc_key_by_scan(std::uint8_t scan) {
    auto found = std::lower_bound(std::begin(table), std::end(table), scan,
                                  [](const PcKey& key, std::uint8_t s) { return key.scan < s; });
    // lower_bound lands on the first row whose scan code is not less than the one asked for, so
    // equality must be checked. Scan 29 has no row, so it lands on the row for 30 and gives
    // nullptr.
    return found != std::end(table) && found->scan == scan ? &*found : nullptr;
}

const PcKey* pc_key_by_name(std::string_view name) {
    for (const auto& key : table) {
        // Unnamed keys are skipped, so an empty name finds nothing. Each name occurs once in the
        // table, so the first match is the only one.
        if (!key.name.empty() && key.name == name) return &key;
    }
    return nullptr;
}

std::optional<Key> pc_key_press(std::uint8_t scan, Modifiers modifiers) {
    const PcKey* key = pc_key_by_scan(scan);
    if (key == nullptr) return std::nullopt;
    // An empty column is returned as it is, with no fallback to another column. Ctrl with scan 2
    // gives nothing, although that key alone gives '1'.
    if (modifiers.ctrl) return key->ctrl;
    if (modifiers.alt) return key->alt;
    // The digit comes only when exactly one of Shift and NumLock is held. Scan 72 with NumLock
    // gives '8'. With both held, the two flags are equal, so this is passed over and the Shift
    // column gives extended 72, the up key. Ctrl and Alt were checked earlier, so Ctrl with scan
    // 71 gives extended 119 whatever NumLock is.
    if (key->keypad_digit && modifiers.shift != modifiers.num_lock) return key->keypad_digit;
    if (modifiers.shift) return key->shifted;
    return key->normal;
}

}  // namespace platform
