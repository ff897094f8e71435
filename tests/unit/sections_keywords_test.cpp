/*
 * Checks the keyword table, which maps the start of a rule-body line to the numeric code the
 * player reads, and translate_body_line, which writes that code or the untouched line to the
 * command file. The table tests check each keyword's code, that the codes cover 502 to 545 once
 * each except 544, and that table order lets longer keywords match first. The body-line tests give
 * each case a fresh drive, translate one line and read back every command-file line. LINK also
 * reads the following source line as a name and writes eight character codes after its own code.
 */
#include <gtest/gtest.h>

#include "compiler/keyword_table.h"
#include "sections_fixture.h"

namespace sloom::test {
namespace {

// Codes are held as text, so each is compared exactly as the player file will hold it, with no
// spaces around it.
TEST(KeywordTableTest, CodesAreThoseThePlayerKnows) {
    const std::pair<const char*, const char*> cases[] = {
        {"IF", "543"},       {"DO", "542"},       {"<", "541"},        {"NOTAT", "502"},   {"AT>", "503"},
        {"AT<", "504"},      {"AT", "505"},       {"EXIST", "506"},    {"GONE", "507"},    {"PRESENT", "508"},
        {"NOTEXIST", "509"}, {"FLAG=", "510"},    {"FLAG<>", "511"},   {"FLAG>", "512"},   {"FLAG<", "513"},
        {"FFLAG=", "514"},   {"FFLAG<>", "515"},  {"FFLAG>", "516"},   {"FFLAG<", "517"},  {"CLS", "519"},
        {"DROP", "520"},     {"DUMP", "521"},     {"END", "522"},      {"INVEN", "523"},   {"LOAD", "524"},
        {"PRESSKEY", "525"}, {"QUIT", "526"},     {"SAVE", "527"},     {"SHOWF", "538"},   {"SHOW", "528"},
        {"FLAGSET", "529"},  {"FLAGADD", "530"},  {"FFLAGADD", "531"}, {"FFLAGDEC", "532"}, {"GOTO", "533"},
        {"OBJ", "534"},      {"PAUSE", "535"},    {"PRINT", "536"},    {"RANDSET", "537"}, {"RAND", "518"},
        {"SOUND", "540"},    {"GRAPH", "545"},    {"LINK", "539"},
    };
    for (auto [line, code] : cases) {
        const Keyword* keyword = find_keyword(line);
        ASSERT_NE(keyword, nullptr) << line;
        EXPECT_EQ(keyword->code, code) << line;
    }
}

// Parsing, sorting and comparing against the full range finds a missing code and a duplicate in
// one check.
TEST(KeywordTableTest, EveryCodeFrom502To545ButTheEntryCodesIsOneKeyword) {
    std::vector<int> codes;
    for (const Keyword& keyword : keyword_table()) codes.push_back(std::stoi(std::string(keyword.code)));
    std::sort(codes.begin(), codes.end());
    std::vector<int> expected;
    for (int code = 502; code <= 545; ++code)
        if (code != 544) expected.push_back(code);
    EXPECT_EQ(codes, expected);
}

// Lookup takes the first entry that begins the line, so a longer keyword must come before any
// keyword that begins it: SHOWF before SHOW, or SHOWFLAGS would become 528 instead of 538.
TEST(KeywordTableTest, NoKeywordHidesALaterOne) {
    // A keyword that begins a later keyword would take that keyword's lines.
    const auto table = keyword_table();
    for (std::size_t i = 0; i < table.size(); ++i)
        for (std::size_t j = i + 1; j < table.size(); ++j)
            EXPECT_FALSE(table[j].text.starts_with(table[i].text)) << table[i].text << " hides " << table[j].text;
}

// Each call reopens a new drive, so the command file holds only this line's output; `following` is
// the source after it, which only LINK reads.
class BodyLine : public SectionsTest {
protected:
    std::vector<std::string> translated(const std::string& line, const std::string& following = "") {
        fresh();
        open(following);
        translate_body_line(*state, line);
        return command_lines();
    }
};

// Only the start of the line is matched: DOWN gives DO, ATTIC gives AT, FLAG<= gives FLAG<, and
// the rest of PRINT 12 is dropped, leaving only the code.
TEST_F(BodyLine, LinesThatBeginWithAKeywordAreThatKeyword) {
    const std::pair<const char*, const char*> cases[] = {
        {"FLAG<=", "513"},        {"FFLAG<>3", "515"},  {"DOWN", "542"},        {"ATTIC", "505"},
        {"IFFY", "543"},          {"ENDING", "522"},    {"PRINT 12", "536"},    {"< end of rule", "541"},
        {"SHOWFLAGS", "538"},     {"RANDOM", "518"},    {"OBJECTS", "534"},     {"AT>5", "503"},
        {"NOTEXISTING", "509"},   {"GRAPHICS", "545"},
    };
    for (auto [line, code] : cases) EXPECT_EQ(translated(line), std::vector<std::string>{code}) << line;
}

// The match is case-sensitive and starts at column 1, so a leading blank or a keyword cut short
// leaves the line as written.
TEST_F(BodyLine, OtherLinesAreWrittenAsTheyStand) {
    const char* cases[] = {"12", " 12", "if", "Print", "A", "   ", "-1", "FLA", "LIN", "GOT"};
    for (const char* line : cases) EXPECT_EQ(translated(line), std::vector<std::string>{line}) << line;
}

// IF leaves do_seen false; only DO sets it.
TEST_F(BodyLine, DoSetsDoSeen) {
    open("");
    translate_body_line(*state, "IF");
    EXPECT_FALSE(compilation().do_seen);
    translate_body_line(*state, "DO");
    EXPECT_TRUE(compilation().do_seen);
}

// After 539 the next source line is cut or padded to eight characters, and each character becomes
// its decimal code between spaces: HALLWAYS12 keeps HALLWAYS, and an empty name gives eight
// blanks.
TEST_F(BodyLine, LinkWritesItsNameAsEightCharacterCodes) {
    struct Case {
        const char* name_line;
        std::vector<std::string> codes;
    };
    const std::string b = " 32 ";
    const Case cases[] = {
        {"ABC", {" 65 ", " 66 ", " 67 ", b, b, b, b, b}},
        {"HALLWAYS12", {" 72 ", " 65 ", " 76 ", " 76 ", " 87 ", " 65 ", " 89 ", " 83 "}},
        {"", {b, b, b, b, b, b, b, b}},
        {">DONE!", {" 62 ", " 68 ", " 79 ", " 78 ", " 69 ", " 33 ", b, b}},
        {"\xb0x", {" 176 ", " 120 ", b, b, b, b, b, b}},
    };
    for (const Case& c : cases) {
        // NEXT stays unread, so nine lines mean the code plus eight characters.
        auto lines = translated("LINK", std::string(c.name_line) + "\nNEXT\n");
        ASSERT_EQ(lines.size(), 9u) << c.name_line;
        EXPECT_EQ(lines[0], " 539 ");
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()), c.codes) << c.name_line;
        EXPECT_EQ(compilation().source_line_count.value(), 1) << "the name line is counted";
    }
}

// The empty line after LINK is taken as the name, so the following < still closes the entry as
// 541, and >DONE! is never reached.
TEST_F(BodyLine, LinkNameLineIsTakenInsideAnEntry) {
    open("GET\n<\nLAMP\n<\nGET LAMP\nDO\nLINK\n\n<\n>DONE!\n");
    read_word_group(*state);
    read_word_group(*state);
    read_command_entry(*state);
    const auto lines = command_lines();
    ASSERT_EQ(lines.size(), 14u) << "the empty name line is not skipped";
    EXPECT_EQ(lines[4], " 539 ");
    EXPECT_EQ(lines[12], " 32 ");
    EXPECT_EQ(lines[13], "541");
}

// Reading the name past the end of the source is a run-time error, not a compile message.
TEST_F(BodyLine, TheSourceEndingAfterLinkIsInputPastEnd) {
    open("");
    EXPECT_EQ(run_time_error_of([](CompileState& s) { translate_body_line(s, "LINK"); }),
              platform::error_numbers::input_past_end);
}

}  // namespace
}  // namespace sloom::test
