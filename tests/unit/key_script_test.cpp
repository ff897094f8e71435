/*
 * Checks parse_key_script on plain characters, named keys in braces, a doubled brace read as a
 * literal brace, and an {AHEAD} marker that flags the key after it. Function keys F1 to F10 become
 * the consecutive extended codes 59 to 68, and unknown or malformed names throw KeyScriptError.
 */
#include "platform/backends/key_script.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(KeyScript, CharactersNamedKeysBracesAndAhead) {
    auto script = parse_key_script("a{ENTER}{{{AHEAD}S{F10}{DEL}");
    ASSERT_EQ(script.size(), 6u);
    EXPECT_EQ(script[0].key, keys::character('a'));
    EXPECT_EQ(script[1].key, keys::character(13));
    EXPECT_EQ(script[2].key, keys::character('{'));
    EXPECT_FALSE(script[2].ahead);
    EXPECT_EQ(script[3].key, keys::character('S'));
    EXPECT_TRUE(script[3].ahead);
    EXPECT_EQ(script[4].key, keys::extended(68));
    EXPECT_EQ(script[5].key, keys::extended(83));
}

TEST(KeyScript, FunctionKeysOneToTen) {
    const auto script = parse_key_script("{F1}{F2}{F9}{F10}");
    ASSERT_EQ(script.size(), 4u);
    EXPECT_EQ(script[0].key, keys::extended(59));
    EXPECT_EQ(script[1].key, keys::extended(60));
    EXPECT_EQ(script[2].key, keys::extended(67));
    EXPECT_EQ(script[3].key, keys::extended(68));
}

TEST(KeyScript, UnknownNamesAreRefused) {
    // Lower case, zero padding, trailing characters, a missing number, numbers outside 1 to 10 and
    // a missing closing brace are all refused.
    for (const char* script : {"{NOPE}", "{ENTER", "{F0}", "{F11}", "{F01}", "{F}", "{f1}", "{F1x}", "{F100}"})
        EXPECT_THROW(parse_key_script(script), KeyScriptError) << script;
}
