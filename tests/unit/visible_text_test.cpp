// Text on its way to a Linux terminal: control characters shown, not obeyed.
#include "platform/visible_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(VisibleText, ShowsControlCharactersAsEscapesAndKeepsTheRest) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain text, 1 2 3 ~", "plain text, 1 2 3 ~"},
        {"A\x1b]0;title\aB", "A\\x1B]0;title\\x07B"},
        {std::string("nul\0tab\tcr\rdel\x7f", 15), "nul\\x00tab\\x09cr\\x0Ddel\\x7F"},
        {"\x9b" "31m", "\\x9B31m"},                  // a C1 control as one byte
        {"\xc2\x9b" "31m", "\\xC2\\x9B31m"},         // and in UTF-8 form
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb2", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb2"},
        {"CP437 \x82t\x82", "CP437 \\x82t\\x82"},   // bytes that begin no UTF-8 character
        {"\xe2\x82", "\\xE2\\x82"},                  // a character cut short
        {"\xc0\xaf \xed\xa0\x80", "\\xC0\\xAF \\xED\\xA0\\x80"},  // overlong, surrogate
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(platform::visible_text(text), shown) << shown;
}

}  // namespace
