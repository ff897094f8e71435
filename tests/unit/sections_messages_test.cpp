/*
 * Tests read_message, which reads a number and then text lines through a line starting with <, and
 * stores them, each ended by CR, as a lowered 400-byte record at that number. Records go to the
 * game's own CAVE.SL3 unless read_message_file_name has named a shared file first. That call
 * deletes the game's own file, so messages written before it are lost, and a second call fails.
 * Too long a text, a bad number or a heading inside the text is shown as a message. A source that
 * ends too soon or a negative number is a run-time error.
 */
#include <gtest/gtest.h>

#include "sections_fixture.h"

namespace sloom::test {
namespace {

using Message = SectionsTest;

constexpr std::size_t message_record = 400;

// The padding assumes the text is at most 400 characters.
std::string message(const std::string& text) { return lowered(text) + blanks(message_record - text.size()); }

TEST_F(Message, LinesAndClosingLineEachEndWithCr) {
    open("3\nHELLO THERE\n<\n");
    read_message(*state);
    EXPECT_EQ(file("CAVE.SL3").size(), 3 * message_record);
    EXPECT_EQ(record("CAVE.SL3", message_record, 3), message("HELLO THERE\r<\r"));
    EXPECT_EQ(compilation().source_line_count.value(), 3);
}

TEST_F(Message, EmptyLinesAndTextAfterTheClosingMarkAreKept) {
    open("1\n\nsecond\n<end\n");
    read_message(*state);
    EXPECT_EQ(record("CAVE.SL3", message_record, 1), message("\rsecond\r<end\r"));
}

// Each full line stores 40 characters with its CR, the last line stores left-1 plus a CR, and "<"
// with its CR adds 2. For 400: left starts at 398, nine full lines leave 38, so the block has 37
// e's, making 360 + 38 + 2 = 400.
std::string message_of_length(std::size_t length) {
    // Lines of 39 characters and a CR, then the rest, then "<" and its CR.
    std::string block = "1\n";
    std::size_t left = length - 2;
    while (left > 40) {
        block += std::string(39, 'm') + "\n";
        left -= 40;
    }
    return block + std::string(left - 1, 'e') + "\n<\n";
}

// The record is full, so the closing "<" and its CR take its last two bytes.
TEST_F(Message, ExactlyFourHundredCharactersFillTheRecord) {
    open(message_of_length(400));
    read_message(*state);
    const std::string bytes = record("CAVE.SL3", message_record, 1);
    EXPECT_EQ(bytes.size(), message_record);
    EXPECT_EQ(bytes.substr(398), lowered("<\r"));
}

// At 401 the text is refused. Escape beeps and Enter is taken, so there are two beeps, and nothing
// reaches the file.
TEST_F(Message, OneMoreCharacterIsTooLong) {
    open(message_of_length(401) + ">DONE!\n", "{ESC}{ENTER}");
    expect_abandoned(read_message);
    expect_lines_shown({"THIS MESSAGE EXCEEDS 400 CHARACTER LENGTH.", "Press ENTER to restart STORYLOOM."});
    EXPECT_EQ(beeps(), 2);
    EXPECT_EQ(file("CAVE.SL3"), "");
    EXPECT_EQ(state->source.current_line, "<") << "the message was read to its closing line first";
}

// Here any key, x included, dismisses the message.
TEST_F(Message, AnIncorrectNumberIsReported) {
    for (const char* block : {"0\nHi\n<\n", "HELLO\n<\n"}) {
        fresh();
        open(block, "x");
        expect_abandoned(read_message);
        expect_lines_shown({"MESSAGE NUMBER IS INCORRECT. CHECK YOUR SOURCE CODE.", "PRESS ENTER."});
    }
}

TEST_F(Message, AHeadingInTheTextIsAMissingClosingLine) {
    open("1\nHello\n>MESSG\n", "{ENTER}");
    expect_abandoned(read_message);
    expect_lines_shown({".ADV FILE >MESSG ERROR!!!!!", "You may need a < before a line which reads: >MESSG", "",
                        "Press ENTER to restart STORYLOOM."});
    EXPECT_EQ(file("CAVE.SL3"), "");
}

TEST_F(Message, FailuresLeftToTheErrorScreen) {
    const std::pair<const char*, int> cases[] = {
        {"1\nHello\n", platform::error_numbers::input_past_end},
        {"-1\nHello\n<\n", platform::error_numbers::bad_record_number},
    };
    for (auto [block, number] : cases) {
        fresh();
        open(block);
        EXPECT_EQ(run_time_error_of(read_message), number) << block;
    }
}

// Naming COMMON removes the game's own CAVE.SL3, and record 2 goes to COMMON.SL3 instead.
TEST_F(Message, ASharedMessageFileReplacesTheGamesOwn) {
    open("COMMON\n2\nShared hello\n<\n");
    read_message_file_name(*state);
    read_message(*state);
    EXPECT_FALSE(file_exists("CAVE.SL3"));
    EXPECT_EQ(record("COMMON.SL3", message_record, 2), message("Shared hello\r<\r"));
    EXPECT_EQ(compilation().message_file_name, "COMMON");
    EXPECT_EQ(compilation().source_line_count.value(), 3) << "the name line is counted with the header file";
}

// Only record 2 is replaced; record 1, left by another game, stays as it was.
TEST_F(Message, ASharedMessageFileKeepsOtherGamesMessages) {
    put_file("COMMON.SL3", message("Old one\r<\r") + message("Old two\r<\r"));
    open("COMMON\n2\nNew two\n<\n");
    read_message_file_name(*state);
    read_message(*state);
    EXPECT_EQ(file("COMMON.SL3"), message("Old one\r<\r") + message("New two\r<\r"));
}

// Message 1 went to CAVE.SL3, which naming the shared file deleted, so COMMON.SL3 is created
// empty.
TEST_F(Message, MessagesBeforeTheMessageFileNameAreLost) {
    open("1\nLost\n<\nCOMMON\n");
    read_message(*state);
    read_message_file_name(*state);
    EXPECT_FALSE(file_exists("CAVE.SL3"));
    EXPECT_EQ(file("COMMON.SL3"), "");
}

// The first call already deleted CAVE.SL3, so the second finds nothing to delete.
TEST_F(Message, ASecondMessageFileNameFindsNoOwnFileToDelete) {
    open("COMMON\nOTHER\n");
    read_message_file_name(*state);
    EXPECT_EQ(run_time_error_of(read_message_file_name), platform::error_numbers::file_not_found);
}

TEST_F(Message, TheSourceEndingAfterTheMessageFileHeadingIsInputPastEnd) {
    open("");
    EXPECT_EQ(run_time_error_of(read_message_file_name), platform::error_numbers::input_past_end);
}

}  // namespace
}  // namespace sloom::test
