// The terminal backend's pure pieces: which PC key each terminal key becomes, and how
// the PC colours land on the terminal's.
#include <gtest/gtest.h>

#include <poll.h>

#include <csignal>
#include <ostream>
#include <set>
#include <stdexcept>

#include "platform/backends/terminal_backend.h"
#include "platform/backends/terminal_keys.h"
#include "platform/backends/terminal_signals.h"

// These are defined before curses.h so that it declares the wide-character calls, and
// NCURSES_NOMACROS keeps its function-like macros out of C++ code.
#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS
#include <curses.h>

namespace platform {
namespace {

// One terminal key code and the PC key it must give. Cases use Key{0, n} for keys without a
// character, such as the arrows, and Key{c, 0} for characters such as Enter (13).
struct CodeCase {
    const char* name;
    int code;
    Key expected;
};

// Names the case in test listings.
void PrintTo(const CodeCase& c, std::ostream* out) { *out << c.name; }

// Runs BecomesThePcKey once for each CodeCase in the suites below.
class TerminalCodeTest : public testing::TestWithParam<CodeCase> {};

TEST_P(TerminalCodeTest, BecomesThePcKey) {
    const auto& c = GetParam();
    // The comparison is against an optional, because the mapping gives nullopt for keys it drops.
    ASSERT_EQ(key_from_terminal_code(c.code), std::optional<Key>(c.expected)) << c.name;
}

// The Key that typing digit d gives, used by the shifted keypad cases.
constexpr Key digit(char d) { return keys::character(static_cast<std::uint8_t>(d)); }

// Keypad 7 and keypad 3 give the same keys as Home (71) and PgDn (81). Shift+Tab gives Key{0, 15}.
INSTANTIATE_TEST_SUITE_P(
    NavigationAndFunctionKeys, TerminalCodeTest,
    testing::Values(CodeCase{"Up", KEY_UP, Key{0, 72}}, CodeCase{"Down", KEY_DOWN, Key{0, 80}},
                    CodeCase{"Left", KEY_LEFT, Key{0, 75}}, CodeCase{"Right", KEY_RIGHT, Key{0, 77}},
                    CodeCase{"Home", KEY_HOME, Key{0, 71}}, CodeCase{"End", KEY_END, Key{0, 79}},
                    CodeCase{"PgUp", KEY_PPAGE, Key{0, 73}}, CodeCase{"PgDn", KEY_NPAGE, Key{0, 81}},
                    CodeCase{"Ins", KEY_IC, Key{0, 82}}, CodeCase{"Del", KEY_DC, Key{0, 83}},
                    CodeCase{"F1", KEY_F(1), Key{0, 59}}, CodeCase{"F5", KEY_F(5), Key{0, 63}},
                    CodeCase{"F10", KEY_F(10), Key{0, 68}}, CodeCase{"keypad Enter", KEY_ENTER, Key{13, 0}},
                    CodeCase{"Backspace", KEY_BACKSPACE, Key{8, 0}},
                    CodeCase{"keypad 7", KEY_A1, Key{0, 71}}, CodeCase{"keypad 3", KEY_C3, Key{0, 81}},
                    CodeCase{"Shift+Tab", KEY_BTAB, Key{0, 15}}));

// A PC keypad with Shift held gives the digit printed on the key.
INSTANTIATE_TEST_SUITE_P(
    ShiftedNavigationKeys, TerminalCodeTest,
    testing::Values(CodeCase{"Shift+Up", KEY_SR, digit('8')}, CodeCase{"Shift+Down", KEY_SF, digit('2')},
                    CodeCase{"Shift+Left", KEY_SLEFT, digit('4')}, CodeCase{"Shift+Right", KEY_SRIGHT, digit('6')},
                    CodeCase{"Shift+Home", KEY_SHOME, digit('7')}, CodeCase{"Shift+End", KEY_SEND, digit('1')},
                    CodeCase{"Shift+PgUp", KEY_SPREVIOUS, digit('9')},
                    CodeCase{"Shift+PgDn", KEY_SNEXT, digit('3')}));

// F11, mouse events and resizes give no key.
TEST(TerminalCode, KeysWithoutAPcCounterpartAreDropped) {
    EXPECT_EQ(key_from_terminal_code(KEY_F(11)), std::nullopt);
    EXPECT_EQ(key_from_terminal_code(KEY_MOUSE), std::nullopt);
    EXPECT_EQ(key_from_terminal_code(KEY_RESIZE), std::nullopt);
}

// One typed character and the key it must give, or nullopt where it must give none.
struct CharacterCase {
    const char* name;
    char32_t character;
    std::optional<Key> expected;
};

// Names the case in test listings.
void PrintTo(const CharacterCase& c, std::ostream* out) { *out << c.name; }

class TerminalCharacterTest : public testing::TestWithParam<CharacterCase> {};

TEST_P(TerminalCharacterTest, BecomesThePcKey) {
    const auto& c = GetParam();
    ASSERT_EQ(key_from_character(c.character), c.expected) << c.name;
}

// Non-ASCII characters map to their code-page byte: é to 130, ░ to 176, ╔ to 201, £ to 156 and ☺
// to 1. € has no byte in that page. NUL and the interrupt character give no key either.
INSTANTIATE_TEST_SUITE_P(
    Characters, TerminalCharacterTest,
    testing::Values(CharacterCase{"Enter as CR", U'\r', Key{13, 0}}, CharacterCase{"Enter as LF", U'\n', Key{13, 0}},
                    CharacterCase{"Backspace as DEL", 0x7F, Key{8, 0}},
                    CharacterCase{"Backspace as Ctrl-H", 0x08, Key{8, 0}},
                    CharacterCase{"Escape", 0x1B, Key{27, 0}}, CharacterCase{"Tab", U'\t', Key{9, 0}},
                    CharacterCase{"letter", U'a', Key{'a', 0}}, CharacterCase{"blank", U' ', Key{' ', 0}},
                    CharacterCase{"tilde", U'~', Key{'~', 0}}, CharacterCase{"Ctrl-A", 0x01, Key{1, 0}},
                    CharacterCase{"e acute", U'é', Key{130, 0}}, CharacterCase{"light shade", U'░', Key{176, 0}},
                    CharacterCase{"double corner", U'╔', Key{201, 0}}, CharacterCase{"pound", U'£', Key{156, 0}},
                    CharacterCase{"smiley", U'☺', Key{1, 0}},
                    CharacterCase{"euro, not in the code page", U'€', std::nullopt},
                    CharacterCase{"NUL would read as an extended key", 0, std::nullopt},
                    CharacterCase{"Ctrl-C ends the program instead", interrupt_character, std::nullopt}));

// True when poll reports the descriptor readable at once. The timeout of 0 means it never waits.
bool readable(int descriptor) {
    pollfd watched{descriptor, POLLIN, 0};
    return ::poll(&watched, 1, 0) == 1;
}

// Parameterised by the signal number raised in the test.
class TerminalEndingSignalTest : public testing::TestWithParam<int> {};

// The handler only takes note and wakes the key wait; the backend ends the program.
TEST_P(TerminalEndingSignalTest, IsNotedAndWakesTheKeyWait) {
    // raise runs the handler before returning, so the wake descriptor turns readable at once.
    // take_ending_signal gives the number once and 0 afterwards, and drain makes the descriptor
    // unreadable again.
    TerminalSignals signals;
    ASSERT_FALSE(readable(signals.wake_descriptor()));
    std::raise(GetParam());
    EXPECT_TRUE(readable(signals.wake_descriptor()));
    EXPECT_EQ(signals.take_ending_signal(), GetParam());
    EXPECT_EQ(signals.take_ending_signal(), 0) << "noted once";
    signals.drain();
    EXPECT_FALSE(readable(signals.wake_descriptor()));
}

INSTANTIATE_TEST_SUITE_P(EndingSignals, TerminalEndingSignalTest, testing::Values(SIGINT, SIGTERM, SIGHUP));

// A resize is noted only after watch_resizes. Its flag is taken once and doesn't count as an
// ending signal.
TEST(TerminalSignals, AResizeIsNotedWhenWatched) {
    TerminalSignals signals;
    signals.watch_resizes();
    std::raise(SIGWINCH);
    EXPECT_TRUE(readable(signals.wake_descriptor()));
    EXPECT_TRUE(signals.take_resize());
    EXPECT_FALSE(signals.take_resize());
    EXPECT_EQ(signals.take_ending_signal(), 0);
}

// A second TerminalSignals throws runtime_error while the first one is alive.
TEST(TerminalSignals, OnlyOneWatchesAtATime) {
    TerminalSignals first;
    EXPECT_THROW(TerminalSignals second, std::runtime_error);
}

// Each status is 128 plus the signal number: SIGINT 2 gives 130, SIGTERM 15 gives 143 and SIGHUP 1
// gives 129.
TEST(TerminalSignals, ExitStatusIsTheShellsForTheSignal) {
    EXPECT_EQ(exit_status_for_signal(SIGINT), 130);
    EXPECT_EQ(exit_status_for_signal(SIGTERM), 143);
    EXPECT_EQ(exit_status_for_signal(SIGHUP), 129);
}

// PC colour numbers 0 to 7 run black, blue, green, cyan, red, magenta, yellow, white. Each must
// land on the curses colour of the same name.
TEST(TerminalColours, BaseColoursTakeCursesOrder) {
    const short expected[] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                              COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
    for (int pc = 0; pc < 8; ++pc) EXPECT_EQ(curses_colour(pc), expected[pc]) << "PC colour " << pc;
}

// A screen cell, the terminal's colour depth, and the look the cell must take.
struct LookCase {
    const char* name;
    Cell cell;
    ColourDepth depth;
    TerminalLook expected;
};

// Names the case in test listings.
void PrintTo(const LookCase& c, std::ostream* out) { *out << c.name; }

class TerminalLookTest : public testing::TestWithParam<LookCase> {};

TEST_P(TerminalLookTest, ShowsTheCellsColours) {
    const auto& c = GetParam();
    ASSERT_EQ(terminal_look(c.cell, c.depth), c.expected) << c.name;
}

// Foreground 8 to 15 is the bright half, and adding 16 makes the cell blink, setting the fourth
// field: 23 is 7+16 and 30 is 14+16. Sixteen colours show bright as the curses colour plus 8.
// Eight colours keep the base colour and set the third field instead. Mono gives 7 on 0, with the
// third field for bright text and the fifth for dark on light.
INSTANTIATE_TEST_SUITE_P(
    Colours, TerminalLookTest,
    testing::Values(
        LookCase{"plain", Cell{'A', 7, 0}, ColourDepth::sixteen, TerminalLook{COLOR_WHITE, COLOR_BLACK}},
        LookCase{"light cyan on blue", Cell{'A', 11, 1}, ColourDepth::sixteen,
                 TerminalLook{COLOR_CYAN + 8, COLOR_BLUE}},
        LookCase{"light cyan on blue, 8 colours", Cell{'A', 11, 1}, ColourDepth::eight,
                 TerminalLook{COLOR_CYAN, COLOR_BLUE, true}},
        LookCase{"red error text", Cell{'A', 4, 0}, ColourDepth::sixteen, TerminalLook{COLOR_RED, COLOR_BLACK}},
        LookCase{"brown on cyan", Cell{'A', 6, 3}, ColourDepth::eight, TerminalLook{COLOR_YELLOW, COLOR_CYAN}},
        LookCase{"dark grey, 8 colours", Cell{'A', 8, 0}, ColourDepth::eight,
                 TerminalLook{COLOR_BLACK, COLOR_BLACK, true}},
        LookCase{"blinking white", Cell{'A', 23, 0}, ColourDepth::sixteen,
                 TerminalLook{COLOR_WHITE, COLOR_BLACK, false, true}},
        LookCase{"blinking yellow", Cell{'A', 30, 4}, ColourDepth::sixteen,
                 TerminalLook{COLOR_YELLOW + 8, COLOR_RED, false, true}},
        LookCase{"blinking yellow, 8 colours", Cell{'A', 30, 4}, ColourDepth::eight,
                 TerminalLook{COLOR_YELLOW, COLOR_RED, true, true}},
        LookCase{"inverse on a mono terminal", Cell{'A', 0, 7}, ColourDepth::mono,
                 TerminalLook{7, 0, false, false, true}},
        LookCase{"bright on a mono terminal", Cell{'A', 15, 0}, ColourDepth::mono,
                 TerminalLook{7, 0, true, false, false}}));

// The sixteen-colour depth needs both 16 colours and the 128 pairs of 16 x 8. With only 64 pairs
// it falls to eight, and with no colours it is mono.
TEST(TerminalColours, DepthFollowsWhatTheTerminalOffers) {
    EXPECT_EQ(colour_depth_for(256, 65536), ColourDepth::sixteen);
    EXPECT_EQ(colour_depth_for(16, 256), ColourDepth::sixteen);
    EXPECT_EQ(colour_depth_for(16, 64), ColourDepth::eight);  // too few pairs for 16 x 8
    EXPECT_EQ(colour_depth_for(8, 64), ColourDepth::eight);
    EXPECT_EQ(colour_depth_for(0, 0), ColourDepth::mono);
}

// With 129 pairs on offer, all 128 foreground and background combinations get distinct, nonzero
// pair numbers.
TEST(TerminalColours, EveryCombinationHasItsOwnPair) {
    std::set<short> pairs;
    for (short foreground = 0; foreground < 16; ++foreground) {
        for (short background = 0; background < 8; ++background) {
            const short pair = colour_pair_number(foreground, background, 129);
            EXPECT_GT(pair, 0) << "pair 0 holds the terminal's own colours";
            pairs.insert(pair);
        }
    }
    EXPECT_EQ(pairs.size(), 128u);
}

TEST(TerminalColours, APairBeyondTheTerminalsFallsBackToItsDefault) {
    // A console with 64 pairs lacks only the last of the 8 x 8 combinations.
    EXPECT_EQ(colour_pair_number(COLOR_WHITE, COLOR_WHITE, 64), 0);
    EXPECT_GT(colour_pair_number(COLOR_WHITE, COLOR_CYAN, 64), 0);
}

}  // namespace
}  // namespace platform
