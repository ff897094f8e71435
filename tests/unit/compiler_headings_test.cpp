/*
 * Tests three line classifiers of the compiler's headings: whether a line is filler, which text of
 * a line counts as its heading, and which Heading that text names.
 */
#include "compiler/headings.h"

#include <gtest/gtest.h>

using sloom::Heading;

TEST(Headings, FillerLinesAreShortOrBeginWithABlank) {
    // A line is filler when it has at most one character or its first is a blank; a tab is no
    // blank, so "\tx" is not filler.
    const std::pair<const char*, bool> cases[] = {
        {"", true}, {"<", true}, {">", true}, {" comment", true}, {"  ", true},
        {"<<", false}, {"\tx", false}, {">C", false}, {"ab", false},
    };
    for (auto [line, filler] : cases) EXPECT_EQ(sloom::is_filler_line(line), filler) << line;
}

// When the third character is a blank, only the first two count, so ">C GET" gives ">C"; otherwise
// the whole line is kept, so ">LOC" stays ">LOC".
TEST(Headings, TheHeadingTextIsTwoCharactersWhenTheThirdIsABlank) {
    EXPECT_EQ(sloom::heading_text(">C GET"), ">C");
    EXPECT_EQ(sloom::heading_text(">L"), ">L");
    EXPECT_EQ(sloom::heading_text(">LOCAT"), ">LOCAT");
    EXPECT_EQ(sloom::heading_text(">LOC"), ">LOC");
    EXPECT_EQ(sloom::heading_text(">D "), ">D");
}

TEST(Headings, FullAndTwoLetterFormsAreComparedExactly) {
    // Only the full five-character form or the two-character form matches: a shortened ">LOC", a
    // lower-case ">l", ">DONE" without its "!" and ">MS" all give no heading.
    const std::pair<const char*, std::optional<Heading>> cases[] = {
        {">COMND", Heading::command_entry},  {">C", Heading::command_entry},
        {">LOCAT", Heading::location},       {">L", Heading::location},
        {">MESSG", Heading::message},        {">M", Heading::message},
        {">OBJEC", Heading::object},         {">O", Heading::object},
        {">REMAR", Heading::remarks},        {">R", Heading::remarks},
        {">WORDS", Heading::word_group},     {">W", Heading::word_group},
        {">INCLU", Heading::include},        {">I", Heading::include},
        {">ENDIN", Heading::end_of_include}, {">E", Heading::end_of_include},
        {">SERNM", Heading::serial_name},    {">S", Heading::serial_name},
        {">VIDEO", Heading::graphics_indicator}, {">V", Heading::graphics_indicator},
        {">MSGFL", Heading::message_file_name},
        {">DONE!", Heading::end_of_source},  {">D", Heading::end_of_source},
        {">LOC", std::nullopt},   {">l", std::nullopt},     {">DONE", std::nullopt},
        {">MS", std::nullopt},    {">comnd", std::nullopt}, {"<<", std::nullopt},
        {"\tabc", std::nullopt},  {">X", std::nullopt},     {"WORDS", std::nullopt},
    };
    for (const auto& [text, heading] : cases) EXPECT_EQ(sloom::heading_for(text), heading) << text;
}
