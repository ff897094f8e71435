/*
 * Tests read_location, which reads a block made of a number line, an optional value line, a name
 * and description lines up to and including a line that starts with <, and writes one 1465-byte
 * record at that number in CAVE.SL2. The record holds a five-character value field stored plain, a
 * 20-character name and the description lines, each ended by CR, all lowered and padded with
 * blanks. A zero or non-numeric number and a heading inside the description are shown as messages
 * that abandon the compilation. A source that ends too soon, a negative number and a NUL byte
 * surface as run-time errors.
 */
#include <gtest/gtest.h>

#include "sections_fixture.h"

namespace sloom::test {
namespace {

using Location = SectionsTest;

// The value field (5) plus the name (20) plus a description of at most 1440 characters.
constexpr std::size_t location_record = 1465;

// The record as the player reads it: value, name, and the text of lines each ended by CR.
std::string location(const std::string& value, const std::string& name, const std::string& text) {
    // The value is added without lowering, unlike the name and the text.
    std::string record = value + blanks(5 - value.size()) + stored(name, 20) + lowered(text);
    return record + blanks(location_record - record.size());
}

// Record 5 makes the file five records long. Five lines are counted: number, name, two description
// lines and the closing line.
TEST_F(Location, NumberNameAndDescription) {
    open("5\nCellar\nA damp cellar.\nStairs lead up.\n<\n");
    read_location(*state);
    EXPECT_EQ(file("CAVE.SL2").size(), 5 * location_record);
    EXPECT_EQ(record("CAVE.SL2", location_record, 5),
              location("0", "Cellar", "A damp cellar.\rStairs lead up.\r<\r"));
    EXPECT_EQ(compilation().source_line_count.value(), 5);
}

// Five source lines, but the value line is not counted, so the count is 4.
TEST_F(Location, AValueLineIsStoredPlainAndNotCounted) {
    open("1\n12\nCellar\nDark.\n<\n");
    read_location(*state);
    EXPECT_EQ(record("CAVE.SL2", location_record, 1), location("12", "Cellar", "Dark.\r<\r"));
    EXPECT_EQ(compilation().source_line_count.value(), 4);
}

// Each row gives the block and the expected value, name and text. A line that starts with a
// nonzero number, such as 7TH STREET or -3, becomes the value and keeps its first five characters.
// A line reading 0 is the name instead, and the value stays 0. An unquoted comma ends the name and
// starts the text with the rest, leading blank included. Quotes keep the comma, blanks around a
// name are trimmed, and empty lines before the number are skipped.
TEST_F(Location, WhatTheLineAfterTheNumberIs) {
    struct Case {
        const char* block;
        std::string value, name, text;
    };
    const Case cases[] = {
        {"1\n7TH STREET\nA busy road.\n<\n", "7TH S", "A busy road.", "<\r"},
        {"1\n0\nDull.\n<\n", "0", "0", "Dull.\r<\r"},
        {"1\nDark, damp cave\n<\n", "0", "Dark", " damp cave\r<\r"},
        {"1\n\"Dark, damp cave\"\n<\n", "0", "Dark, damp cave", "<\r"},
        {"1\n12\nDark, damp cave\n<\n", "12", "Dark, damp cave", "<\r"},
        {"1\n   Hall   \n<\n", "0", "Hall", "<\r"},
        {"1\n-3\nBelow\n<\n", "-3", "Below", "<\r"},
        {"1,Hall\n<\n", "0", "Hall", "<\r"},
        {"\n\n1\nHall\n<\n", "0", "Hall", "<\r"},
    };
    for (const Case& c : cases) {
        fresh();
        open(c.block);
        read_location(*state);
        EXPECT_EQ(record("CAVE.SL2", location_record, 1), location(c.value, c.name, c.text)) << c.block;
    }
}

// The name keeps its first 20 characters, with no beep.
TEST_F(Location, ALongNameIsCutWithoutAMessage) {
    open("1\nABCDEFGHIJKLMNOPQRSTUVWXY\n<\n");
    read_location(*state);
    EXPECT_EQ(record("CAVE.SL2", location_record, 1).substr(5, 20), lowered("ABCDEFGHIJKLMNOPQRST"));
    EXPECT_EQ(beeps(), 0);
}

// An empty line is stored as a lone CR, and the whole closing line is kept, text after < included.
TEST_F(Location, TheClosingLineAndEmptyLinesAreStored) {
    open("1\nHall\n\nLine\n< more text\n");
    read_location(*state);
    EXPECT_EQ(record("CAVE.SL2", location_record, 1), location("0", "Hall", "\rLine\r< more text\r"));
}

// Thirty lines of 59 characters plus a CR make 1800 characters. Only the first 24 lines fit in
// 1440 (24 x 60), so the cut falls after the line of x, and the closing < is lost.
TEST_F(Location, ALongDescriptionIsCutTo1440Characters) {
    std::string block = "1\nHall\n";
    for (int i = 0; i < 30; ++i) block += std::string(59, 'a' + i % 26) + "\n";  // 30 x 60 = 1800
    open(block + "<\n");
    read_location(*state);
    const std::string text = record("CAVE.SL2", location_record, 1).substr(25);
    EXPECT_EQ(text.size(), 1440u);
    EXPECT_EQ(text.substr(0, 60), lowered(std::string(59, 'a') + "\r"));
    EXPECT_EQ(text.substr(1380, 60), lowered(std::string(59, 'x') + "\r"));
    EXPECT_EQ(beeps(), 0);
}

// 2.5 rounds down to record 2 and 3.5 rounds up to record 4.
TEST_F(Location, RecordNumbersRoundHalvesToEven) {
    open("2.5\nTwo\n<\n3.5\nFour\n<\n");
    read_location(*state);
    read_location(*state);
    EXPECT_EQ(record("CAVE.SL2", location_record, 2).substr(5, 20), stored("Two", 20));
    EXPECT_EQ(record("CAVE.SL2", location_record, 4).substr(5, 20), stored("Four", 20));
}

// Both blocks write record 1, so the file holds a single record, the second one.
TEST_F(Location, TheLaterBlockOfANumberWins) {
    open("1\nFirst\n<\n1\nSecond\n<\n");
    read_location(*state);
    read_location(*state);
    EXPECT_EQ(file("CAVE.SL2"), location("0", "Second", "<\r"));
}

// With the source shown, the number is echoed on row 21 with a leading blank, and the name is
// echoed on the next row.
TEST_F(Location, TheNumberLineIsEchoedInTheNumberForm) {
    open("7\nHall\n<\n", "", true);
    read_location(*state);
    EXPECT_EQ(screen_row(21), " 7" + blanks(78));
    EXPECT_TRUE(screen_row(22).starts_with("Hall"));
}

// Both 0 and a word fail; Escape is accepted as the single key, so there is one beep and nothing
// is written.
TEST_F(Location, AnIncorrectNumberIsReported) {
    for (const char* block : {"0\nHall\n<\n", "KITCHEN\n<\n"}) {
        fresh();
        open(block, "{ESC}");
        expect_abandoned(read_location);
        expect_lines_shown({"LOCATION NUMBER IS INCORRECT. CHECK YOUR SOURCE CODE.", "PRESS ENTER."});
        EXPECT_EQ(beeps(), 1) << "any key will do";
        EXPECT_EQ(file("CAVE.SL2"), "");
    }
}

// The answer here refuses Escape with a beep and then takes Enter, which makes two beeps. The row
// after the blank line of the message stays empty.
TEST_F(Location, AHeadingInTheDescriptionIsAMissingClosingLine) {
    open("1\nHall\nA hall.\n>LOCAT\n", "{ESC}{ENTER}");
    expect_abandoned(read_location);
    expect_lines_shown({".ADV FILE >LOCAT ERROR!!!!!", "You may need a < before a line which reads: >LOCAT", "",
                        "Press ENTER to restart STORYLOOM."});
    EXPECT_EQ(screen_row(row_beginning_with(".ADV FILE") + 2), blanks(80));
    EXPECT_EQ(beeps(), 2) << "the single-key answer refuses Escape";
    EXPECT_EQ(file("CAVE.SL2"), "");
}

// A record number of 0.5 fails like -2. Since the encoding lowers each byte by one, a NUL byte has
// no encoded form and is refused.
TEST_F(Location, FailuresLeftToTheErrorScreen) {
    const std::pair<std::string, int> cases[] = {
        {"1\nHall\nA hall.\n", platform::error_numbers::input_past_end},
        {"1\n", platform::error_numbers::input_past_end},
        {"-2\nHall\n<\n", platform::error_numbers::bad_record_number},
        {"0.5\nHall\n<\n", platform::error_numbers::bad_record_number},
        {std::string("1\nHa") + '\0' + "ll\n<\n", platform::error_numbers::illegal_function_call},
        // Lines past what the record keeps are still encoded, and refused alike.
        {"1\nHall\n" + std::string(1500, 'a') + "\nb" + '\0' + "\n<\n", platform::error_numbers::illegal_function_call},
    };
    static_assert(encoding_offset == 1, "code 0 is the one character without an encoded form");
    for (auto [block, number] : cases) {
        fresh();
        open(block);
        EXPECT_EQ(run_time_error_of(read_location), number) << block;
    }
}

}  // namespace
}  // namespace sloom::test

namespace sloom::test {
namespace {

// Lines longer than the reader keeps: the record is the same as for the whole line, every
// character is checked and shown.
TEST_F(Location, LinesLongerThanWhatIsKeptAreStoredCheckedAndShownWhole) {
    // The name and the description line both run past kept_line_length, so they test the reader's
    // limit and not the record's.
    const std::string name = "Hall" + std::string(kept_line_length + 100, 'n');
    const std::string line = std::string(kept_line_length + 1000, 'd') + "THE END";
    open("1\n5\n" + name + "\n" + line + "\n<\n", "", true);
    read_location(*state);
    EXPECT_EQ(record("CAVE.SL2", location_record, 1),
              location("5", name.substr(0, 20), (line + "\r<\r").substr(0, 1440)));
    // The long line's end is shown last before the closing line.
    const int closing_row = row_beginning_with("< ");
    ASSERT_GT(closing_row, 1);
    const std::string shown = screen_row(closing_row - 1);
    // Trailing blanks are trimmed, and the row is checked from three characters before THE END,
    // proving the line's tail reached the screen.
    EXPECT_EQ(shown.substr(0, shown.find_last_not_of(' ') + 1).substr(shown.find("THE END") - 3), "dddTHE END");
    // A name line as well as a description line.
    for (const std::string& text : {"1\n5\n" + name + std::string(1, '\0') + "\nx\n<\n",
                                    "1\nHall\n" + line + std::string(1, '\0') + "\n<\n"}) {
        fresh();
        open(text);
        EXPECT_EQ(run_time_error_of(read_location), platform::error_numbers::illegal_function_call);
    }
}

}  // namespace
}  // namespace sloom::test
