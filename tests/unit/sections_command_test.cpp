/*
 * Tests read_command_entry, which compiles one command entry: a verb-noun line, then IF/DO rule
 * lines and body lines up to the next heading, written out as command file lines. Each test opens
 * a source through the SectionsTest fixture and reads the word groups it needs, so words have
 * numbers, then calls read_command_entry. For good entries it checks the written lines, line
 * counts and marks. For bad ones it checks the lines shown, the single beep, and that the
 * compilation was abandoned.
 */
#include <gtest/gtest.h>

#include "sections_fixture.h"

namespace sloom::test {
namespace {

// Word groups 1 GET/TAKE, 2 LAMP, 3 DOOR, then the entry under test; the dispatcher has
// just taken the entry's heading.
class CommandEntry : public SectionsTest {
protected:
    // Three groups, each closed by "<": GET/TAKE is group 1, LAMP group 2, DOOR group 3.
    static constexpr const char* words = "GET\nTAKE\n<\nLAMP\n<\nDOOR\n<\n";

    // Reads the three groups before the entry, so its words can be found, and notes the line count
    // so each test can measure what the entry added.
    void open_entry(const std::string& entry, const std::string& keys = "", bool display = false) {
        open(words + entry, keys, display);
        for (int group = 0; group < 3; ++group) read_word_group(*state);
        lines_before_entry = compilation().source_line_count.value();
    }

    long lines_before_entry = 0;
};

// Start code " 501 ", then GET and LAMP as " 1 " and " 2 ". IF, AT, DO, GOTO and "<" become 543,
// 505, 542, 533 and 541, and numbers pass through. Its 8 lines are counted, while the heading
// ">DONE!" is left as the current line.
TEST_F(CommandEntry, WritesStartCodeWordNumbersAndBody) {
    open_entry("GET LAMP\nIF\nAT\n3\nDO\nGOTO\n4\n<\n>DONE!\n");
    read_command_entry(*state);
    EXPECT_EQ(state->source.current_line, ">DONE!");
    EXPECT_EQ(command_lines(), (std::vector<std::string>{" 501 ", " 1 ", " 2 ", "543", "505", "3", "542", "533",
                                                         "4", "541"}));
    EXPECT_EQ(compilation().source_line_count.value(), lines_before_entry + 8) << "the ending heading is not counted";
    EXPECT_EQ(compilation().command_entry_count, 1);
    EXPECT_EQ(compilation().first_command_mark, lines_before_entry);
}

// A second entry adds to the count but leaves the first command mark where the first entry set it.
TEST_F(CommandEntry, TheFirstCommandMarkIsSetOnce) {
    open_entry("GET LAMP\nDO\n<\n>C\nTAKE DOOR\nDO\n<\n>D\n");
    read_command_entry(*state);
    const long mark = compilation().first_command_mark;
    read_command_entry(*state);
    EXPECT_EQ(compilation().first_command_mark, mark);
    EXPECT_EQ(compilation().command_entry_count, 2);
    EXPECT_EQ(command_lines(), (std::vector<std::string>{" 501 ", " 1 ", " 2 ", "542", "541", " 501 ", " 1 ",
                                                         " 3 ", "542", "541"}));
}

// Only the first two words count, and anything after a second space is ignored. A word starting
// with "*" becomes " 544 ", and the same word may stand as both verb and noun.
TEST_F(CommandEntry, VerbNounLinesThatAreAccepted) {
    struct Case {
        const char* line;
        std::vector<std::string> items;
    };
    const Case cases[] = {
        {"GET LAMP NOW", {" 1 ", " 2 "}},
        {"GET LAMP  MORE TEXT", {" 1 ", " 2 "}},
        {"* LAMP", {" 544 ", " 2 "}},
        {"GET *ANYTHING", {" 1 ", " 544 "}},
        {"*GET *", {" 544 ", " 544 "}},
        {"LAMP LAMP", {" 2 ", " 2 "}},
        {"TAKE DOOR", {" 1 ", " 3 "}},
        {"GET DOOR", {" 1 ", " 3 "}},
    };
    for (const Case& c : cases) {
        // Resets the fixture, so each case opens its own source.
        fresh();
        open_entry(std::string(c.line) + "\nDO\n<\n>DONE!\n");
        read_command_entry(*state);
        auto lines = command_lines();
        ASSERT_GE(lines.size(), 3u) << c.line;
        EXPECT_EQ(lines[0], " 501 ") << c.line;
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 3), c.items) << c.line;
    }
}

// Here "*" is itself a word in group 1, yet the wildcard is still written as 544 rather than as
// that group's number.
TEST_F(CommandEntry, AWildcardIsWrittenAs544EvenWhenItIsAWord) {
    open("*\n<\nLAMP\n<\n* LAMP\nDO\n<\n>DONE!\n");
    read_word_group(*state);
    read_word_group(*state);
    read_command_entry(*state);
    auto lines = command_lines();
    EXPECT_EQ(lines[1], " 544 ");
    EXPECT_EQ(lines[2], " 2 ");
    EXPECT_EQ(lines.size(), 5u);
}

// No word group is read before the entry, so GET is not found. The message pads the word to 20
// characters: "GET" plus 17 blanks.
TEST_F(CommandEntry, AWordWhoseGroupComesLaterIsNotFound) {
    open("GET LAMP\nDO\n<\n>WORDS\n", "{ENTER}");
    expect_abandoned(read_command_entry);
    expect_lines_shown({"WORD GET" + blanks(17) + " NOT IN WORD LIST."});
}

struct BadEntry {
    const char* name;
    const char* entry;
    std::vector<std::string> lines;  // as shown, from row 24 upwards after scrolling
    const char* keys;
};

// Lets gtest print a failing parameter by its name.
void PrintTo(const BadEntry& bad, std::ostream* out) { *out << bad.name; }

class CommandEntryErrors : public CommandEntry, public ::testing::WithParamInterface<BadEntry> {};

// A bad entry is still counted in command_entry_count before the compilation is abandoned, and it
// gives exactly one beep.
TEST_P(CommandEntryErrors, AreShownAndAbandonTheCompilation) {
    const BadEntry& bad = GetParam();
    open_entry(bad.entry, bad.keys);
    const long entries_before = compilation().command_entry_count;
    expect_abandoned(read_command_entry);
    expect_lines_shown(bad.lines);
    EXPECT_EQ(beeps(), 1);
    EXPECT_EQ(compilation().command_entry_count, entries_before + 1);
}

const std::string restart_prompt = "PRESS ENTER TO RESTART STORYLOOM.";

INSTANTIATE_TEST_SUITE_P(
    Sections, CommandEntryErrors,
    ::testing::Values(
        BadEntry{"MissingNoun", "GET\nDO\n<\n>D\n", {"MISSING NOUN OR SOMETHING IN COMMAND: GET", restart_prompt},
                 "{ENTER}"},
        BadEntry{"TooManySpaces",
                 "GET  LAMP\nDO\n<\n>D\n",
                 {"TOO MANY SPACES IN COMMAND: GET  LAMP", "OR NOUN MISSING.", restart_prompt},
                 "{ENTER}"},
        BadEntry{"NounIsDo", "LOOK DO\n", {"NOUN MISSING AFTER >COMND VERB: LOOK", "Press ENTER to restart STORYLOOM."}, "x"},
        BadEntry{"NounIsIf", "LOOK IF\n", {"NOUN MISSING AFTER >COMND VERB: LOOK", "Press ENTER to restart STORYLOOM."}, "x"},
        BadEntry{"VerbNotInList",
                 "LOOK DOOR\nDO\n<\n>D\n",
                 {"WORD LOOK" + blanks(16) + " NOT IN WORD LIST.", restart_prompt},
                 "{ENTER}"},
        BadEntry{"NounNotInList",
                 "GET DOORS\nDO\n<\n>D\n",
                 {"WORD DOORS" + blanks(15) + " NOT IN WORD LIST.", restart_prompt},
                 "{ENTER}"},
        BadEntry{"VerbCheckedFirst", "LOOK HERE\n", {"WORD LOOK" + blanks(16) + " NOT IN WORD LIST."}, "{ENTER}"},
        BadEntry{"EmptyNoun", "GET \n", {"WORD " + blanks(20) + " NOT IN WORD LIST."}, "{ENTER}"},
        BadEntry{"EmptyVerb", " LAMP\n", {"WORD " + blanks(20) + " NOT IN WORD LIST."}, "{ENTER}"},
        BadEntry{"NoDoAtTheEnd", "GET LAMP\nIF\nAT\n3\n>DONE!\n", {"MISSING DO IN A >COMND LINE.", "PRESS ENTER"}, "x"},
        BadEntry{"RuleClosedBeforeDo", "GET LAMP\nIF\n<\nDO\n<\n>D\n", {"MISSING DO IN A >COMND LINE.", "PRESS ENTER"},
                 "x"}),
    [](const ::testing::TestParamInfo<BadEntry>& info) { return std::string(info.param.name); });

TEST_F(CommandEntry, NounMissingWaitsForAnyKey) {
    // Escape would be refused by a single-key answer; here it is the key that was waited for.
    open_entry("LOOK DO\n", "{ESC}");
    expect_abandoned(read_command_entry);
    EXPECT_EQ(beeps(), 1);
}

// After the first DO and its "<", a later IF rule needs no DO: 501, 1, 2, 542, 541, 543, 541 make
// 7 lines.
TEST_F(CommandEntry, LaterRulesNeedNoDoOfTheirOwn) {
    open_entry("GET LAMP\nDO\n<\nIF\n<\n>DONE!\n");
    read_command_entry(*state);
    EXPECT_EQ(command_lines().size(), 7u);
}

// Empty lines are skipped, so only GET LAMP, DO and "<" count, 3 lines.
TEST_F(CommandEntry, EmptyBodyLinesAreNeitherWrittenNorCounted) {
    open_entry("GET LAMP\n\nDO\n\n\n<\n>DONE!\n");
    read_command_entry(*state);
    EXPECT_EQ(command_lines(), (std::vector<std::string>{" 501 ", " 1 ", " 2 ", "542", "541"}));
    EXPECT_EQ(compilation().source_line_count.value(), lines_before_entry + 3);
}

// Lines of blanks, and lines with leading blanks, are written unchanged.
TEST_F(CommandEntry, BlankAndIndentedLinesGoThroughAsTheyStand) {
    open_entry("GET LAMP\nDO\n   \n PRINT\n<\n>DONE!\n");
    read_command_entry(*state);
    EXPECT_EQ(command_lines(), (std::vector<std::string>{" 501 ", " 1 ", " 2 ", "542", "   ", " PRINT", "541"}));
}

TEST_F(CommandEntry, BodyLinesAreCutAfterTwentyCharacters) {
    open_entry("GET LAMP\nDO\nPRINT\nABCDEFGHIJKLMNOPQRSTUVWXY\n<\n>DONE!\n");
    read_command_entry(*state);
    EXPECT_EQ(command_lines()[5], "ABCDEFGHIJKLMNOPQRST");
}

// A ">" on its own is enough of a heading to end the entry.
TEST_F(CommandEntry, ALoneGreaterThanEndsTheEntry) {
    open_entry("GET LAMP\nDO\n<\n>\n");
    read_command_entry(*state);
    EXPECT_EQ(state->source.current_line, ">");
}

TEST_F(CommandEntry, TheHeadingThatEndsTheEntryIsLeftWhole) {
    open_entry("GET LAMP\nDO\n<\n>LOCATION OF THE CAVE\n");
    read_command_entry(*state);
    EXPECT_TRUE(state->source.current_line.starts_with(">LOCAT"));
}

// Whether the source ends after the body, after the verb-noun line, or before any entry line, a
// missing closing heading is input_past_end.
TEST_F(CommandEntry, TheSourceEndingInsideAnEntryIsInputPastEnd) {
    const char* entries[] = {"GET LAMP\nDO\n<\n", "GET LAMP\n", ""};
    for (const char* entry : entries) {
        fresh();
        open_entry(entry);
        EXPECT_EQ(run_time_error_of(read_command_entry), platform::error_numbers::input_past_end) << entry;
    }
}

// With display on, every line is echoed except the link name HALL after LINK; the empty line is
// echoed and takes row 21.
TEST_F(CommandEntry, WithDisplayOnEveryLineIsEchoedButTheLinkName) {
    open_entry("GET LAMP\nDO\nLINK\nHALL\n\n<\n>DONE!\n", "", true);
    read_command_entry(*state);
    // Echoed lines scroll up from row 24: the ending heading last, the empty line above "<".
    EXPECT_TRUE(screen_row(23).starts_with(">DONE!"));
    EXPECT_TRUE(screen_row(22).starts_with("<"));
    EXPECT_EQ(screen_row(21), blanks(80));
    EXPECT_TRUE(screen_row(20).starts_with("LINK"));
    EXPECT_TRUE(screen_row(19).starts_with("DO"));
    EXPECT_TRUE(screen_row(18).starts_with("GET LAMP"));
}

}  // namespace
}  // namespace sloom::test

namespace sloom::test {
namespace {

// A verb-noun line longer than what is kept: the noun may stand beyond the kept part.
TEST_F(CommandEntry, AVerbNounLineLongerThanWhatIsKeptIsReadWhole) {
    // The verb is "*" plus ten more characters than kept_line_length, so LAMP stands past the kept
    // part and is still found: 544 for the wildcard, 2 for LAMP.
    open_entry("*" + std::string(kept_line_length + 10, 'V') + " LAMP\nDO\n<\n>DONE!\n");
    read_command_entry(*state);
    EXPECT_EQ(command_lines(), (std::vector<std::string>{" 501 ", " 544 ", " 2 ", "542", "541"}));
}

}  // namespace
}  // namespace sloom::test
