/*
 * Tests the word table and the word-group reader. WordTable keeps up to four 20-character words
 * for each group number. find searches groups 1 up to a given count and returns the lowest group
 * holding the exact word, or 0 when none does. read_word_group reads lines until a < line and
 * writes one 80-byte record of four word slots to CAVE.SL5. It stores the words under the next
 * group number and updates the counts and the WORDS counter on screen row 2. Warnings go to the
 * screen with a beep, or to the error stream when a BatchReporter is set.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "compiler/batch_reporter.h"
#include "sections_fixture.h"

namespace sloom::test {
namespace {

using WordGroup = SectionsTest;

// Bytes in one CAVE.SL5 record, which is four word slots of 20.
constexpr std::size_t word_record = 80;

TEST(WordTableTest, WordsAreCutOrPaddedToTwentyCharacters) {
    EXPECT_EQ(as_word("NORTH"), "NORTH" + blanks(15));
    EXPECT_EQ(as_word(""), blanks(20));
    EXPECT_EQ(as_word("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), "ABCDEFGHIJKLMNOPQRST");
}

// LAMP is stored in group 3 and group 7, in different slots, and the lower group wins. A count of
// 2 stops before group 3, and lowercase finds nothing.
TEST(WordTableTest, FindGivesTheLowestGroupHoldingTheWord) {
    WordTable table;
    table.store(3, 2, as_word("LAMP"));
    table.store(7, 1, as_word("LAMP"));
    EXPECT_EQ(table.find(as_word("LAMP"), 7), 3);
    EXPECT_EQ(table.find(as_word("LAMP"), 2), 0) << "only groups up to the record count are searched";
    EXPECT_EQ(table.find(as_word("lamp"), 7), 0) << "case matters";
}

// Slots that were never filled don't match a blank word. Only a slot given blanks on purpose does,
// and here it is found at group 2.
TEST(WordTableTest, EmptySlotsEqualNoWord) {
    WordTable table;
    EXPECT_EQ(table.find(blanks(20), 5), 0);
    table.store(2, 1, blanks(20));
    EXPECT_EQ(table.find(blanks(20), 5), 2);
}

TEST(WordTableTest, ClearForgetsEveryGroup) {
    WordTable table;
    table.store(1, 1, as_word("LAMP"));
    table.clear();
    EXPECT_EQ(table.find(as_word("LAMP"), 1), 0);
}

// Rows exist for groups 1 to 301, so storing at 302 throws subscript out of range. find stops at
// its first match, so a count of 400 is harmless when the word sits in group 1. A search that runs
// past 301 with no match throws.
TEST(WordTableTest, RowsEndAfterWordNumber301) {
    WordTable table;
    table.store(301, 4, as_word("LAST"));
    EXPECT_EQ(table.find(as_word("LAST"), 301), 301);
    try {
        table.store(302, 1, as_word("TOO FAR"));
        FAIL() << "stored past the table";
    } catch (const platform::RunTimeError& error) {
        EXPECT_EQ(error.number, platform::error_numbers::subscript_out_of_range);
    }
    table.store(1, 1, as_word("FIRST"));
    EXPECT_EQ(table.find(as_word("FIRST"), 400), 1) << "a word found early never reaches the end";
    EXPECT_THROW(table.find(as_word("NOWHERE"), 302), platform::RunTimeError);
}

// The two words fill the first two slots and the rest is blank. The closing < line counts as the
// third source line. Columns 65 to 77 of screen row 2 show the word count.
TEST_F(WordGroup, WritesOneRecordAndFillsTheTable) {
    open("NORTH\nN\n<\n");
    read_word_group(*state);
    EXPECT_EQ(file("CAVE.SL5"), stored("NORTH", 20) + stored("N", 20) + blanks(40));
    EXPECT_EQ(state->words.find(as_word("N"), 1), 1);
    EXPECT_EQ(compilation().word_record_count, 1);
    EXPECT_EQ(compilation().groups_count, 1);
    EXPECT_EQ(compilation().source_line_count.value(), 3);
    EXPECT_EQ(screen_row(2).substr(64, 13), "WORDS:      1");
}

TEST_F(WordGroup, GroupsAreNumberedInTheOrderMet) {
    open("NORTH\n<\nSOUTH\nS\n<\n");
    read_word_group(*state);
    read_word_group(*state);
    EXPECT_EQ(record("CAVE.SL5", word_record, 2), stored("SOUTH", 20) + stored("S", 20) + blanks(40));
    EXPECT_EQ(state->words.find(as_word("S"), compilation().word_record_count), 2);
    EXPECT_EQ(screen_row(2).substr(64, 13), "WORDS:      2");
}

// A lone < still writes a blank 80-byte record and takes group 1.
TEST_F(WordGroup, AGroupWithoutWordsStillTakesANumber) {
    open("<\n");
    read_word_group(*state);
    EXPECT_EQ(file("CAVE.SL5"), blanks(80));
    EXPECT_EQ(compilation().groups_count, 1);
}

// A fifth word counts as a source line but is not written or stored, and it causes no beep.
TEST_F(WordGroup, AFifthWordIsCountedButKeptNowhere) {
    open("A\nB\nC\nD\nE\n<\n");
    read_word_group(*state);
    EXPECT_EQ(file("CAVE.SL5"), stored("A", 20) + stored("B", 20) + stored("C", 20) + stored("D", 20));
    EXPECT_EQ(state->words.find(as_word("E"), 1), 0);
    EXPECT_EQ(compilation().source_line_count.value(), 6);
    EXPECT_EQ(beeps(), 0);
}

// An empty line is a word, written as the lowered blank slot. Leading blanks stay part of a word,
// so it matches only with its blanks.
TEST_F(WordGroup, EmptyAndIndentedLinesAreWords) {
    open("\n  LAMP\n<\n");
    read_word_group(*state);
    EXPECT_EQ(file("CAVE.SL5"), lowered(blanks(20)) + stored("  LAMP", 20) + blanks(40));
    EXPECT_EQ(state->words.find(as_word("  LAMP"), 1), 1);
    EXPECT_EQ(state->words.find(as_word("LAMP"), 1), 0);
}

// Once padded to 20 characters, 'NORTH   ' and 'NORTH' are the same word.
TEST_F(WordGroup, TrailingBlanksDoNotMatterButCaseDoes) {
    open("NORTH   \n<\n");
    read_word_group(*state);
    EXPECT_EQ(state->words.find(as_word("NORTH"), 1), 1);
    EXPECT_EQ(state->words.find(as_word("north"), 1), 0);
}

// The typed 'x' answers the warning's prompt. The word is cut to its first 20 characters, and the
// warning row is padded with blanks to 80 columns.
TEST_F(WordGroup, ALongWordIsCutAfterAWarning) {
    open("ABCDEFGHIJKLMNOPQRSTU\n<\n", "x");
    read_word_group(*state);
    EXPECT_EQ(beeps(), 1);
    EXPECT_EQ(file("CAVE.SL5"), stored("ABCDEFGHIJKLMNOPQRST", 20) + blanks(60));
    const int row = row_beginning_with("WORD ABCDEFGHIJKLMNOPQRSTU EXCEEDS");
    ASSERT_NE(row, 0);
    const std::string warning = "WORD ABCDEFGHIJKLMNOPQRSTU EXCEEDS 20 CHARACTERS.  TRUNCATING. PRESS ENTER.";
    EXPECT_EQ(screen_row(row), warning + blanks(80 - warning.size()));
}

TEST_F(WordGroup, TwentyCharactersNeedNoWarning) {
    open("ABCDEFGHIJKLMNOPQRST\n<\n");
    read_word_group(*state);
    EXPECT_EQ(beeps(), 0);
}

// Text after the < draws a warning beep, but the line still ends the group.
TEST_F(WordGroup, ALongClosingLineIsWarnedAboutAndStillCloses) {
    open("LAMP\n< the lamp and its synonyms\n", "x");
    read_word_group(*state);
    EXPECT_EQ(beeps(), 1);
    EXPECT_EQ(compilation().groups_count, 1);
}

// With a BatchReporter, the warning goes to the error stream as name:line: warning: text, without
// the PRESS ENTER part. There is no beep, no output and no key to answer.
TEST_F(WordGroup, ABatchBuildReportsTheWarningInstead) {
    std::ostringstream output, errors;
    reporter = std::make_unique<BatchReporter>(BatchSettings{}, output, errors);
    open("ABCDEFGHIJKLMNOPQRSTU\n<\n");
    read_word_group(*state);
    EXPECT_EQ(errors.str(), "CAVE.ADV:1: warning: WORD ABCDEFGHIJKLMNOPQRSTU EXCEEDS 20 CHARACTERS.  TRUNCATING.\n");
    EXPECT_EQ(output.str(), "");
    EXPECT_EQ(beeps(), 0);
}

TEST_F(WordGroup, AHeadingBeforeTheClosingLineIsReported) {
    // Escape is refused by the single-key answer with a beep, so two beeps show it was used.
    open("LAMP\nLANTERN\n>WORDS\n", "{ESC}{ENTER}");
    expect_abandoned(read_word_group);
    expect_lines_shown({".ADV FILE >WORDS ERROR!!!", "You may need a < for WORD: LAMP" + blanks(16),
                        "Press ENTER to exit STORYLOOM."});
    EXPECT_EQ(beeps(), 2);
    EXPECT_TRUE(file("CAVE.SL5").empty()) << "the unfinished group is not written";
}

// With no word read yet, nothing follows WORD: and the row is blank up to column 80.
TEST_F(WordGroup, AHeadingRightAfterTheWordsHeadingNamesNoWord) {
    open(">COMND\n", "{ENTER}");
    expect_abandoned(read_word_group);
    expect_lines_shown({".ADV FILE >WORDS ERROR!!!", "You may need a < for WORD: ", "Press ENTER"});
    EXPECT_EQ(screen_row(row_beginning_with("You may need")), "You may need a < for WORD: " + blanks(53));
}

TEST_F(WordGroup, TheSourceEndingInsideAGroupIsInputPastEnd) {
    open("LAMP\n");
    EXPECT_EQ(run_time_error_of(read_word_group), platform::error_numbers::input_past_end);
}

// CAVE.SL5 already holds 160 bytes, which is two records. The new group therefore becomes record
// 3, while groups_count counts only the groups read in this run.
TEST_F(WordGroup, NumberingGoesOnAfterRecordsAlreadyInTheWordFile) {
    // Without a command file the earlier set is kept, word file included.
    put_file("CAVE.SL5", blanks(160));
    open("LAMP\n<\n");
    read_word_group(*state);
    EXPECT_EQ(compilation().word_record_count, 3);
    EXPECT_EQ(compilation().groups_count, 1);
    EXPECT_EQ(record("CAVE.SL5", word_record, 3), stored("LAMP", 20) + blanks(60));
    EXPECT_EQ(state->words.find(as_word("LAMP"), 3), 3);
}

// Builds count groups of one word each, W1 to Wcount, each closed by a < line.
std::string groups_of_one_word(int count) {
    std::string source;
    for (int i = 1; i <= count; ++i) source += "W" + std::to_string(i) + "\n<\n";
    return source;
}

// 302 groups are given but only 301 fit. The 302nd read throws subscript out of range without
// writing, so the file keeps 301 records.
TEST_F(WordGroup, TheTableHolds301Groups) {
    open(groups_of_one_word(302));
    for (int i = 0; i < 301; ++i) read_word_group(*state);
    EXPECT_EQ(state->words.find(as_word("W301"), 301), 301);
    EXPECT_EQ(run_time_error_of(read_word_group), platform::error_numbers::subscript_out_of_range);
    EXPECT_EQ(file("CAVE.SL5").size(), 301 * word_record);
}

// An empty 302nd group stores no word, so its record is written without touching the table. A
// search with a count of 302 then works only when the word turns up by group 301.
TEST_F(WordGroup, AnEmptyGroup302IsWrittenButSearchesThenFail) {
    open(groups_of_one_word(301) + "<\n");
    for (int i = 0; i < 302; ++i) read_word_group(*state);
    EXPECT_EQ(record("CAVE.SL5", word_record, 302), blanks(80));
    EXPECT_EQ(state->words.find(as_word("W5"), 302), 5);
    EXPECT_THROW(state->words.find(as_word("NONE"), 302), platform::RunTimeError);
}

}  // namespace
}  // namespace sloom::test
