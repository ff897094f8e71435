/*
 * Tests three section readers on the shared SectionsTest fixture: remarks, the serial name and the
 * graphics indicator. Each test opens a source block, with keys to type where an answer is needed,
 * calls the reader on the fixture's state, and checks the compilation record, the screen, the
 * header lines or the output files. Failures are checked in two ways. expect_abandoned covers
 * reports the reader shows itself before stopping, and run_time_error_of covers failures handed on
 * as run-time error numbers. Loops over cases call fresh() first so that each case starts from a
 * clean fixture.
 */
#include <gtest/gtest.h>

#include "sections_fixture.h"

namespace sloom::test {
namespace {

using Remarks = SectionsTest;
using SerialName = SectionsTest;
using GraphicsIndicator = SectionsTest;

// All five lines are counted, the empty one and the closing < line included. They appear on rows
// 19 to 23, one row each, so even the closing line's text is shown. Nothing reaches CAVE.SL1 after
// finish().
TEST_F(Remarks, AreCountedAndDropped) {
    open("A remark\n\n IF\nDO\n<WORDS and more\n", "", true);
    read_remarks(*state);
    EXPECT_EQ(compilation().source_line_count.value(), 5);
    EXPECT_TRUE(screen_row(23).starts_with("<WORDS and more"));
    EXPECT_TRUE(screen_row(19).starts_with("A remark"));
    finish();
    EXPECT_EQ(file("CAVE.SL1"), "");
}

// A > heading ends the block before any < line. Escape and then ENTER are typed at the prompt, and
// two beeps are expected.
TEST_F(Remarks, AHeadingBeforeTheClosingLineIsReported) {
    open("A remark\n>WORDS\n", "{ESC}{ENTER}");
    expect_abandoned(read_remarks);
    expect_lines_shown({".ADV FILE >REMAR ERROR!!!!!", "You may need a < before a line which reads: >WORDS",
                        "Press ENTER to restart STORYLOOM."});
    EXPECT_EQ(beeps(), 2);
}

// A block with no closing line runs out of source. A NUL byte inside a remark line gives illegal
// function call instead. The reader shows neither failure itself.
TEST_F(Remarks, FailuresLeftToTheErrorScreen) {
    const std::pair<std::string, int> cases[] = {
        {"A remark\n", platform::error_numbers::input_past_end},
        {std::string("A ") + '\0' + "remark\n<\n", platform::error_numbers::illegal_function_call},
    };
    for (const auto& [block, number] : cases) {
        fresh();
        open(block);
        EXPECT_EQ(run_time_error_of(read_remarks), number);
    }
}

TEST_F(SerialName, IsKeptEncodedAndTheLastOneWins) {
    open("GAME0001\nCAVE1987\n");
    read_serial_name(*state);
    read_serial_name(*state);
    EXPECT_EQ(header_line(2), lowered("CAVE1987"));
    EXPECT_EQ(compilation().source_line_count.value(), 2);
}

TEST_F(SerialName, AnEmptyLineGivesNoName) {
    open("\n");
    read_serial_name(*state);
    EXPECT_EQ(header_line(2), "-*--@!*(");
}

TEST_F(SerialName, ANameLongerThanALineIsKeptWholeAndEveryCharacterChecked) {
    const std::string name = std::string(kept_line_length, 'a') + std::string(3 * kept_line_length + 5, 'b') + "c";
    open(name + "\n");
    read_serial_name(*state);
    EXPECT_EQ(header_line(2), lowered(name));
    fresh();
    open(name + '\0' + "\n");
    EXPECT_EQ(run_time_error_of(read_serial_name), platform::error_numbers::illegal_function_call);
}

// Each of codes 11, 14 and 27 stops the reader with the same one-row report. The streamed
// int(code) names the failing case.
TEST_F(SerialName, CodesThatWouldBreakTheHeaderFileAreRefused) {
    for (const char code : {'\x0B', '\x0E', '\x1B'}) {
        fresh();
        open(std::string("GAME") + code + "1\n", "{ENTER}");
        expect_abandoned(read_serial_name);
        EXPECT_EQ(row_beginning_with("THE SERIAL NAME HOLDS A CHARACTER OF CODE 11, 14 OR 27"), 1) << int(code);
    }
}

TEST_F(SerialName, TheSourceEndingAfterTheHeadingIsInputPastEnd) {
    open("");
    EXPECT_EQ(run_time_error_of(read_serial_name), platform::error_numbers::input_past_end);
}

// Leading empty lines, leading blanks and a surrounding quote are passed over before the first
// character is taken. The source line count stays 0 in every case.
TEST_F(GraphicsIndicator, TakesTheFirstCharacterAndIsNotCounted) {
    const std::pair<const char*, char> cases[] = {{"E\n", 'E'}, {"C\n", 'C'}, {"EGA\n", 'E'}, {"\n\n  CGA\n", 'C'},
                                                  {"\"C\"\n", 'C'}};
    for (auto [block, indicator] : cases) {
        fresh();
        open(block);
        read_graphics_indicator(*state);
        EXPECT_EQ(compilation().graphics_indicator, indicator) << block;
        EXPECT_EQ(compilation().source_line_count.value(), 0) << block;
    }
}

TEST_F(GraphicsIndicator, TheLastOneWins) {
    open("E\nC\n");
    read_graphics_indicator(*state);
    read_graphics_indicator(*state);
    EXPECT_EQ(compilation().graphics_indicator, 'C');
}

// Lowercase e, an unknown letter, an empty quoted item and X after an empty line are all refused.
// The report clears the screen first, so the text printed at row 10 beforehand is gone, and the
// indicator stays unset.
TEST_F(GraphicsIndicator, AnythingElseIsReportedOnACleanScreen) {
    for (const char* block : {"e\n", "\nX\n", "N\n", "\"\"\n"}) {
        fresh();
        open(block, "{ESC}{ENTER}");
        state->pc.console.locate(10, 1);
        state->pc.console.print("left over from before");
        expect_abandoned(read_graphics_indicator);
        EXPECT_EQ(screen_row(1), "GRAPHICS INDICATOR IS INCORRECT. SHOULD BE 'E' OR 'C'." + blanks(26)) << block;
        EXPECT_TRUE(screen_row(2).starts_with("Press ENTER to restart STORYLOOM.")) << block;
        EXPECT_EQ(row_beginning_with("left over"), 0) << block;
        EXPECT_EQ(beeps(), 2) << block;
        EXPECT_FALSE(compilation().graphics_indicator) << block;
    }
}

}  // namespace
}  // namespace sloom::test
