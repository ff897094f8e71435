// The command file read into entries, rules and steps, and the problems of broken ones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files/text_files.h"
#include "player/command_file.h"
#include "player/steps.h"
#include "player_test_support.h"
#include "temp_folder.h"

namespace slplay {
namespace {

using Lines = std::vector<std::string>;

class CommandFileTest : public ::testing::Test {
protected:
    std::vector<Entry> read(const Lines& lines) {
        folder_.write("GAME.SL1", player_tests::command_lines(lines));
        platform::DosFiles files;
        files.map_drive('B', folder_.path());
        platform::TextInput input(files, "B:GAME.SL1");
        problems_.clear();
        return read_command_file(input, words_, problems_);
    }
    // The problems as the check lists them.
    std::vector<std::string> problem_lines() const {
        std::vector<std::string> lines;
        for (const Problem& problem : problems_) lines.push_back(problem.description());
        return lines;
    }
    // Each rule as "IF conditions DO actions".
    static std::vector<std::string> rules_of(const Entry& entry) {
        std::vector<std::string> rules;
        for (const Rule& rule : entry.rules) {
            std::string text;
            for (const Step& step : rule.conditions) text += step_text(step) + "; ";
            text += "DO ";
            for (const Step& step : rule.actions) text += step_text(step) + "; ";
            rules.push_back(text);
        }
        return rules;
    }

    test_support::TempFolder folder_;
    WordGroups words_;
    Problems problems_;
};

// The cave's first entry as the compiler writes it: numbers in the number form, keyword
// codes plain, operands as they stood in the source.
TEST_F(CommandFileTest, EntriesRulesAndOperandsByPosition) {
    const std::vector<Entry> entries =
        read({" 501 ", " 1 ", " 544 ", "543", "505", "2", "506", "4", "542", "533", "1", "519", "536", " 14", "525",
              "522", "541", "542", "536", "2", "541",
              // The next entry: OBJ takes two operands, GRAPH a name, LINK eight codes.
              " 501 ", " 7 ", " 3 ", "542", "534", "3", "-1", "545", "GROTTO  ", "539", " 84 ", " 79 ", " 87 ",
              " 69 ", " 82 ", " 32 ", " 32 ", " 32 ", "536", "9"});
    ASSERT_TRUE(problems_.empty()) << problem_lines().front();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].number, 1);
    EXPECT_EQ(entries[0].line, 1);
    EXPECT_EQ(entries[0].verb, 1);
    EXPECT_EQ(entries[0].noun, 544);
    EXPECT_EQ(rules_of(entries[0]), (Lines{"AT 2; EXIST 4; DO GOTO 1; CLS; PRINT 14; PRESSKEY; END; ", "DO PRINT 2; "}));
    EXPECT_EQ(rules_of(entries[1]), (Lines{"DO OBJ 3 -1; GRAPH GROTTO; LINK TOWER; PRINT 9; "}));
    EXPECT_EQ(entries[1].rules[0].actions[2].line, 31);
}

TEST_F(CommandFileTest, RulesWithoutIfOrWithoutDo) {
    const std::vector<Entry> entries =
        read({"501", "1", "544", "505", "3", "541", "543", "518", "50", "541", "541", "542", "528"});
    ASSERT_TRUE(problems_.empty()) << problem_lines().front();
    ASSERT_EQ(entries.size(), 1u);
    // A "<" with no rule before it makes none.
    EXPECT_EQ(rules_of(entries[0]), (Lines{"AT 3; DO ", "RAND 50; DO ", "DO SHOW; "}));
}

// An operand is taken whatever it holds: here the 501 and the 541 are operands.
TEST_F(CommandFileTest, AnOperandThatReadsAsACodeIsStillAnOperand) {
    const std::vector<Entry> entries = read({"501", "1", "2", "542", "536", "541", "536", "501"});
    ASSERT_TRUE(problems_.empty()) << problem_lines().front();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(rules_of(entries[0]), (Lines{"DO PRINT 541; PRINT 501; "}));
}

// Each problem is named by its line and entry, and reading goes on with the next entry so
// that all of them are found. The entry is kept as far as it was read, for a check to look at.
TEST_F(CommandFileTest, BrokenEntriesAreProblemsAndTheOthersAreRead) {
    const struct {
        Lines lines;
        std::string problem;
    } cases[] = {
        {{"501", "1", "2", "542", "536", "twelve"}, "B:GAME.SL1:6: entry 1 (#1 #2): the operand \"twelve\" of PRINT is no number"},
        {{"501", "1", "2", "542", "536", "12x"}, "B:GAME.SL1:6: entry 1 (#1 #2): the operand \"12x\" of PRINT is no number"},
        {{"501", "1", "2", "542", "PRNT", "12"}, "B:GAME.SL1:5: entry 1 (#1 #2): \"PRNT\" stands where a keyword belongs"},
        {{"501", "1", "2", "542", "500"}, "B:GAME.SL1:5: entry 1 (#1 #2): \"500\" stands where a keyword belongs"},
        {{"501", "one", "2"}, "B:GAME.SL1:2: entry 1: the verb line \"one\" is no word number"},
        {{"501", "1", "0"}, "B:GAME.SL1:3: entry 1: the noun line \"0\" is no word number"},
        {{"501", "1", "2", "536", "3"}, "B:GAME.SL1:4: entry 1 (#1 #2): the action PRINT stands before the rule's DO"},
        {{"501", "1", "2", "542", "505", "3"}, "B:GAME.SL1:5: entry 1 (#1 #2): the condition AT stands among the actions, after DO"},
        {{"501", "1", "2", "542", "543"}, "B:GAME.SL1:5: entry 1 (#1 #2): IF after the DO of a rule: is a \"<\" missing before it?"},
        {{"501", "1", "2", "542", "542"}, "B:GAME.SL1:5: entry 1 (#1 #2): a second DO in one rule: is a \"<\" missing before it?"},
        {{"501", "1", "2", "542", "539", "84", "300", "87", "69", "82", "32", "32", "32"},
         "B:GAME.SL1:7: entry 1 (#1 #2): the line \"300\" of LINK's set name is no character code (0-255)"},
        {{"12", "501", "1", "2"}, "B:GAME.SL1:1: \"12\" stands where an entry begins (501)"},
        {{"\x1b[2J"}, "B:GAME.SL1:1: \"\\x1B[2J\" stands where an entry begins (501)"},
    };
    for (const auto& [lines, problem] : cases) {
        Lines with_a_sound_entry = lines;
        for (const char* line : {"501", "9", "9", "542", "521"}) with_a_sound_entry.emplace_back(line);
        const std::vector<Entry> entries = read(with_a_sound_entry);
        ASSERT_FALSE(problems_.empty()) << problem;
        EXPECT_EQ(problem_lines().front(), problem);
        EXPECT_EQ(problems_.size(), 1u) << problem;
        ASSERT_FALSE(entries.empty()) << problem;
        EXPECT_EQ(entries.back().verb, 9) << problem << ": the entry after it is read";
    }
}

TEST_F(CommandFileTest, AFileCutInsideAnEntryIsAProblem) {
    const struct {
        Lines lines;
        std::string problem;
    } cases[] = {
        {{"501", "1", "2", "542", "536"}, "B:GAME.SL1:5: entry 1 (#1 #2): the command file ends inside this entry: PRINT lacks its operand"},
        {{"501", "1", "2", "542", "534", "5"}, "B:GAME.SL1:5: entry 1 (#1 #2): the command file ends inside this entry: OBJ lacks its operand"},
        {{"501", "1", "2", "542", "539", "84"}, "B:GAME.SL1:5: entry 1 (#1 #2): the command file ends inside this entry: LINK lacks its operand"},
        {{"501", "1"}, "B:GAME.SL1:2: entry 1: the command file ends inside this entry, before its noun"},
        {{"501"}, "B:GAME.SL1:1: entry 1: the command file ends inside this entry, before its verb"},
    };
    for (const auto& [lines, problem] : cases) {
        read(lines);
        ASSERT_EQ(problems_.size(), 1u) << problem;
        EXPECT_EQ(problem_lines().front(), problem);
    }
}

TEST_F(CommandFileTest, AnEmptyCommandFileHoldsNoEntries) {
    EXPECT_TRUE(read({}).empty());
    EXPECT_TRUE(problems_.empty());
}

}  // namespace
}  // namespace slplay
