// The texts and words of a compiled set as the player reads them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files/record_input.h"
#include "player/records.h"
#include "player/texts.h"
#include "player/word_groups.h"
#include "player_test_support.h"
#include "temp_folder.h"

namespace slplay {
namespace {

using player_tests::encoded;
using player_tests::text_field;
using Lines = std::vector<std::string>;

TEST(PlayerRecords, DecodingAddsTheOffsetBack) {
    EXPECT_EQ(decode("B@UD///0"), "CAVE0001");
    EXPECT_EQ(decode(encoded("a\tb\r")), "a\tb\r");
    EXPECT_EQ(decode(std::string(1, '\xFF')), std::string(1, '\0'));
}

TEST(PlayerRecords, ATextEndsBeforeItsClosingLine) {
    const struct {
        std::string field;
        Lines lines;
    } cases[] = {
        {text_field({"You cannot go that way."}, 400), {"You cannot go that way."}},
        {text_field({"One", "", "  Three"}, 400), {"One", "", "  Three"}},
        {text_field({"Above"}, 400, "< remarks after the mark"), {"Above"}},
        // The first line that begins with "<" closes the text; another one later is never seen.
        {text_field({"A", "<B", "C"}, 400), {"A"}},
        {text_field({}, 400), {}},
        // Cut at its field's end: what is there, the last line without its CR included.
        {encoded("Long line\rcut her"), {"Long line", "cut her"}},
        // A line of exclamation marks encodes to plain blanks, like the fill: before a CR it
        // is a line all the same.
        {encoded("!!!\r<\r") + "    ", {"!!!"}},
    };
    for (const auto& [field, lines] : cases) EXPECT_EQ(text_lines(field), lines) << field;
}

TEST(PlayerRecords, ARecordIsWrittenWhenWholeAndNotAllZero) {
    EXPECT_TRUE(written("ab  ", 4));
    EXPECT_TRUE(written(std::string("\0\0x\0", 4), 4));
    EXPECT_FALSE(written(std::string(4, '\0'), 4)) << "never written: what the file system put there";
    EXPECT_FALSE(written("abc", 4)) << "cut short by the file's end";
    EXPECT_FALSE(written("", 4)) << "past the file's end";
}

TEST(PlayerTexts, LinesWrapAtTheirLastBlankBeforeTheEdge) {
    using Pieces = std::vector<std::string_view>;
    const struct {
        std::string line;
        Pieces pieces;
    } cases[] = {
        {"", {""}},
        {"short", {"short"}},
        {"short line", {"short", "line"}},
        {"one two three", {"one two", "three"}},
        {"abc defgh", {"abc", "defgh"}},
        {"abcdefghij", {"abcdefgh", "ij"}},  // no blank: cut at the edge
        {"abcdefgh ij", {"abcdefgh", "ij"}},  // a blank just past the edge
        {"abcdefg  ij", {"abcdefg", "ij"}},   // the blanks at the cut left out
        {"        abcdefghij", {"        ", "abcdefgh", "ij"}},  // only blanks before the cut
        {"exactly8", {"exactly8"}},
    };
    for (const auto& [line, pieces] : cases) EXPECT_EQ(wrapped(line, 8), pieces) << line;
}

class WordGroupsTest : public ::testing::Test {
protected:
    WordGroups groups_of(const std::vector<std::string>& records) {
        std::string bytes;
        for (const std::string& record : records) bytes += record;
        folder_.write("GAME.SL5", bytes);
        platform::DosFiles files;
        files.map_drive('B', folder_.path());
        return WordGroups(platform::RecordInput(files, "B:GAME.SL5", game_files::word_record_length));
    }
    test_support::TempFolder folder_;
};

TEST_F(WordGroupsTest, AWordMatchesIgnoringCaseAndTheLowestGroupWins) {
    using player_tests::word_record;
    const WordGroups words = groups_of({word_record({"NORTH", "N"}), word_record({"Get", "TAKE"}),
                                        std::string(80, '\0'), word_record({"take", "   "}),
                                        word_record({"ABCDEFGHIJKLMNOPQRSTUVWXYZ"})});
    const std::pair<std::string, long long> cases[] = {
        {"north", 1}, {"N", 1},      {"gEt", 2},     {"take", 2},   {"TAKE", 2},  {"nor", 0},
        {"", 0},      {"   ", 0},    {"NORTH  ", 1}, {"grab", 0},
        // Both the stored word and the typed one are cut to 20 characters.
        {"abcdefghijklmnopqrstuvwxyz", 5}, {"abcdefghijklmnopqrst", 5},
    };
    for (const auto& [typed, number] : cases) EXPECT_EQ(words.number_of(typed), number) << typed;
    EXPECT_FALSE(words.is_written(3)) << "a record of zero bytes was never written";
    EXPECT_EQ(words.first_word(2), "Get");
    EXPECT_EQ(words.first_word(3), "");
}

}  // namespace
}  // namespace slplay
