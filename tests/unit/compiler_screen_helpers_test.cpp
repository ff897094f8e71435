/*
 * Tests the compiler's screen helpers on a headless console whose keys come from a script: folding
 * to capitals, centring a line, framing a box and reading single keys. Each case builds a fresh
 * console, so beep counts and screen cells start from nothing.
 */
#include "compiler/screen_helpers.h"

#include <gtest/gtest.h>

#include "compiler_test_support.h"
#include "platform/program_end.h"

using namespace compiler_tests;
using sloom::fold_capital;

namespace {

// backend is declared before console because console is built on it, and members are constructed
// in the order they are declared.
struct ScriptedConsole {
    explicit ScriptedConsole(std::string_view script)
        : backend(platform::parse_key_script(script)), console(backend) {}
    platform::HeadlessBackend backend;
    platform::Console console;
};

}  // namespace

// Every code above 'Z' loses 32: '[' (91) becomes ';' (59) and 200 becomes 168, while codes up to
// 'Z', including 13, pass unchanged.
TEST(CapitalFolding, LowersEveryCodeAboveZByThirtyTwo) {
    const std::pair<int, int> cases[] = {
        {'a', 'A'}, {'z', 'Z'}, {'[', ';'}, {'_', '?'}, {'\\', '<'}, {'`', '@'},
        {'{', '['}, {'~', '^'}, {200, 168}, {255, 223}, {'A', 'A'}, {'Z', 'Z'}, {'1', '1'}, {13, 13},
    };
    for (auto [typed, folded] : cases) {
        // The cast through unsigned char keeps codes above 127 as 168 or 223 rather than negative
        // values.
        EXPECT_EQ(static_cast<unsigned char>(fold_capital(static_cast<char>(typed))), folded) << typed;
    }
}

TEST(CapitalFolding, CommandLineNamesKeepTheirBackslash) {
    EXPECT_EQ(sloom::letters_in_capitals("games\\cave.adv"), "GAMES\\CAVE.ADV");
    // fold_capitals takes 32 off the backslash as well, giving '<', while letters_in_capitals
    // changes letters only.
    EXPECT_EQ(sloom::fold_capitals("games\\cave.adv"), "GAMES<CAVE.ADV");
}

TEST(CentredLine, StartsAtFortyLessHalfTheLengthRoundedToEven) {
    // The start is 40 minus half the length, with halves rounded to even: length 39 gives 20.5 and
    // so column 20, and length 37 gives 21.5 and so column 22.
    const std::pair<int, int> length_to_column[] = {{41, 20}, {69, 6}, {40, 20}, {39, 20}, {37, 22}, {1, 40}, {78, 1}};
    for (auto [length, column] : length_to_column) {
        ScriptedConsole pc("");
        sloom::centred_line(pc.console, 5, std::string(length, 'x'));
        EXPECT_EQ(pc.console.screen().cell(5, column).code, 'x') << length;
        // Column 1 has no cell to its left to check.
        if (column > 1) {
            EXPECT_EQ(pc.console.screen().cell(5, column - 1).code, ' ') << length;
        }
        EXPECT_EQ(pc.console.screen().cursor_row(), 5) << "no line end";
    }
}

TEST(FramedBox, StyleOneFillsTheWholeScrollingAreaWithoutScrolling) {
    ScriptedConsole pc("");
    pc.console.locate(10, 10);
    pc.console.print("inside");
    // The box runs from row 1, column 1 to row 24, column 80 in style 1.
    sloom::framed_box(pc.console, 1, 1, 24, 80, 1);
    const auto& screen = pc.console.screen();
    EXPECT_EQ(screen.cell(1, 1).code, 201);
    EXPECT_EQ(screen.cell(1, 80).code, 187);
    EXPECT_EQ(screen.cell(24, 1).code, 200);
    EXPECT_EQ(screen.cell(24, 80).code, 188);
    for (int column = 2; column <= 79; ++column) {
        EXPECT_EQ(screen.cell(1, column).code, 205);
        EXPECT_EQ(screen.cell(24, column).code, 205);
    }
    for (int row = 2; row <= 23; ++row) {
        EXPECT_EQ(screen.cell(row, 1).code, 186);
        EXPECT_EQ(screen.cell(row, 80).code, 186);
    }
    EXPECT_EQ(cells(pc.console, 10, 10, 6), "inside") << "the inside is not touched";
}

TEST(FramedBox, EveryStyleHasItsCharacters) {
    struct Case {
        int style;
        int top_left, top, top_right, side, bottom_left, bottom, bottom_right;
    };
    const Case cases[] = {
        {1, 201, 205, 187, 186, 200, 205, 188},
        {2, 218, 196, 191, 179, 192, 196, 217},
        {3, 177, 177, 177, 177, 177, 177, 177},
        {4, 219, 219, 219, 219, 219, 219, 219},
        {9, 219, 219, 219, 219, 219, 219, 219},
    };
    for (const Case& c : cases) {
        ScriptedConsole pc("");
        // The box spans rows 3 to 7 and columns 5 to 12; column 13 and row 8 are checked to stay
        // blank, and so is the inside at row 5, column 8.
        sloom::framed_box(pc.console, 3, 5, 7, 12, c.style);
        const auto& screen = pc.console.screen();
        EXPECT_EQ(screen.cell(3, 5).code, c.top_left) << c.style;
        EXPECT_EQ(screen.cell(3, 8).code, c.top) << c.style;
        EXPECT_EQ(screen.cell(3, 12).code, c.top_right) << c.style;
        EXPECT_EQ(screen.cell(5, 5).code, c.side) << c.style;
        EXPECT_EQ(screen.cell(5, 12).code, c.side) << c.style;
        EXPECT_EQ(screen.cell(5, 8).code, ' ') << c.style;
        EXPECT_EQ(screen.cell(7, 5).code, c.bottom_left) << c.style;
        EXPECT_EQ(screen.cell(7, 11).code, c.bottom) << c.style;
        EXPECT_EQ(screen.cell(7, 12).code, c.bottom_right) << c.style;
        EXPECT_EQ(screen.cell(3, 13).code, ' ') << c.style;
        EXPECT_EQ(screen.cell(8, 5).code, ' ') << c.style;
    }
}

TEST(SingleKeyAnswer, FoldsOrRefusesEachKey) {
    struct Case {
        const char* script;
        char answer;
        int beeps;
    };
    // "{{" in a script is one '{' key. Lower-case letters and '[' are folded and returned, while
    // '{', '~', Esc and the extended keys are each refused with one beep before the next key is
    // read.
    const Case cases[] = {
        {"a", 'A', 0},     {"[", ';', 0},     {"y", 'Y', 0},  {"Z", 'Z', 0},       {" ", ' ', 0},
        {"{ENTER}", '\r', 0}, {"{{a", 'A', 1}, {"{ESC}b", 'B', 1}, {"~c", 'C', 1},
        {"{F1}n", 'N', 1}, {"{UP}{DEL}x", 'X', 2}, {"{TAB}{BS}1", '1', 2},
    };
    for (const Case& c : cases) {
        ScriptedConsole pc(c.script);
        EXPECT_EQ(sloom::single_key_answer(pc.console), c.answer) << c.script;
        EXPECT_EQ(pc.console.beep_count(), c.beeps) << c.script;
    }
}

TEST(SingleKeyAnswer, ReturnsEveryCharacterFromBlankToZUnchanged) {
    std::string script;
    for (int code = ' '; code <= 'Z'; ++code) script += code == '{' ? std::string("{{") : std::string(1, static_cast<char>(code));
    ScriptedConsole pc(script);
    for (int code = ' '; code <= 'Z'; ++code) EXPECT_EQ(sloom::single_key_answer(pc.console), code);
    EXPECT_EQ(pc.console.beep_count(), 0);
}

TEST(KeyPresses, AnExtendedKeyIsTakenWholeSoItsScanCodeIsNoCharacter) {
    // The scan code of Del is the code of "S": it must never reach a caller as a key.
    ScriptedConsole pc("{DEL}q");
    // Del yields 0 and its scan code is used up, so the next read gives 'q'.
    EXPECT_EQ(sloom::read_key_press(pc.console), 0);
    EXPECT_EQ(sloom::read_key_press(pc.console), 'q');
}

TEST(KeyPresses, WaitForEnterBeepsAtEveryOtherKey) {
    ScriptedConsole pc("ab{F2}{ENTER}z");
    // The three keys before Enter beep once each, and the key after Enter stays unread.
    sloom::wait_for_enter(pc.console);
    EXPECT_EQ(pc.console.beep_count(), 3);
    EXPECT_EQ(sloom::read_key_press(pc.console), 'z');
}
