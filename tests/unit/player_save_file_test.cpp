// The saved play's text file: written and read back to the same play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/save_file.h"

namespace slplay {
namespace {

// Feeds the lines one by one and returns what finish builds. Damage that only shows at the end,
// such as a file cut short, surfaces from finish.
SavedPlay read_back(const std::vector<std::string>& lines) {
    SavedPlayReader reader;
    for (const std::string& line : lines) reader.take(line);
    return reader.finish();
}

// The flag values include fractions like 0.1f and -1e-7f and a large 16777216, all compared
// exactly. The sets include one with an empty serial name and objects at -1 and 0.
TEST(SaveFile, APlayReadsBackAsItWasSavedFlagValuesExactly) {
    SavedPlay play;
    play.game = "CAVE";
    play.serial_name = "CAVE 0001";
    play.current = "TOWER";
    play.flags[0] = {{1, 1.0f}, {5, 2.5f}, {200, -1e-7f}, {255, 16777216.0f}};
    play.flags[1] = {{1, -3.0f}, {2, 0.1f}};
    play.sets = {SavedSet{"CAVE", "CAVE 0001", 12, {{1, -1}, {2, 0}, {6, 4}}}, SavedSet{"TOWER", "", 1, {{1, 2}}}};
    const SavedPlay again = read_back(saved_play_lines(play));
    EXPECT_EQ(again.game, play.game);
    EXPECT_EQ(again.serial_name, play.serial_name);
    EXPECT_EQ(again.current, play.current);
    EXPECT_EQ(again.flags, play.flags);
    ASSERT_EQ(again.sets.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(again.sets[i].name, play.sets[i].name);
        EXPECT_EQ(again.sets[i].serial_name, play.sets[i].serial_name);
        EXPECT_EQ(again.sets[i].location, play.sets[i].location);
        EXPECT_EQ(again.sets[i].objects, play.sets[i].objects);
    }
}

TEST(SaveFile, DamageIsToldWithItsLine) {
    const std::vector<std::string> head = {"STORYLOOM saved play", "version 1", "game CAVE", "serial X", "current CAVE"};
    const struct {
        std::vector<std::string> tail;
        long long line;
        std::string text;
    } cases[] = {
        {{"set CAVE", "location 1x"}, 7, "a location that is no number"},
        {{"set CAVE", "object 1"}, 7, "an object line that is no pair of numbers"},
        {{"flag 0 1"}, 6, "a flag out of place or order"},
        {{"flag 1 1", "flag 1 2"}, 7, "a flag given twice"},
        {{"set CAVE", "flag 1 1"}, 7, "a flag out of place or order"},
        {{"location 3"}, 6, "a line that belongs to no set"},
        {{"set CAVE", "set CAVE"}, 7, "the set CAVE given twice"},
        {{"set "}, 6, "a set without a name"},
        {{"end", "set CAVE"}, 7, "a line after the end"},
        {{"set CAVE"}, 7, "the file is cut short"},
    };
    // Each tail is appended to a fresh copy of the head. A read that throws nothing counts as a
    // failure, and a thrown SaveFileDamaged must carry both the expected line and the expected
    // text.
    for (const auto& [tail, line, text] : cases) {
        std::vector<std::string> lines = head;
        lines.insert(lines.end(), tail.begin(), tail.end());
        try {
            read_back(lines);
            ADD_FAILURE() << text << ": read without complaint";
        } catch (const SaveFileDamaged& damage) {
            EXPECT_EQ(damage.line, line) << text;
            EXPECT_EQ(damage.text, text);
        }
    }
}

}  // namespace
}  // namespace slplay
