// The filter that tells >ENDIN when no earlier line of the main file holds a name.
#include "compiler/substring_filter.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

std::string random_text(std::mt19937& random, std::size_t length, std::string_view alphabet) {
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string text;
    for (std::size_t i = 0; i < length; ++i) text += alphabet[pick(random)];
    return text;
}

// An include name as the benchmark writes them.
std::string include_name(int number) {
    std::string name = std::to_string(100000 + number);
    name.insert(0, 1, 'I');
    name.append(".INC");
    return name;
}

}  // namespace

TEST(SubstringFilter, EveryPieceOfEveryLineTakenMayBeContained) {
    std::mt19937 random(1987);
    std::vector<std::string> lines;
    sloom::SubstringFilter filter(200'000);
    for (int i = 0; i < 5000; ++i) {
        lines.push_back(random_text(random, 1 + random() % 60, "ABCDEFGHIJ.0123456789 "));
        // Taken in pieces that cut lines anywhere, with every kind of line end.
        const std::string ends[] = {"\r\n", "\n", "\r"};
        const std::string text = lines.back() + ends[i % 3];
        const std::size_t cut = random() % (text.size() + 1);
        filter.take(std::string_view(text).substr(0, cut));
        filter.take(std::string_view(text).substr(cut));
    }
    for (const std::string& line : lines) {
        for (std::size_t from = 0; from < line.size(); from += 3) {
            for (std::size_t length = 1; from + length <= line.size(); length += 2)
                ASSERT_TRUE(filter.may_contain(line.substr(from, length))) << line << " " << from << " " << length;
        }
    }
}

TEST(SubstringFilter, TextsNoLineHoldsAreMostlyToldApart) {
    sloom::SubstringFilter filter(60'000);
    for (int i = 1; i <= 5000; ++i) {
        filter.take(">INCLU\r\n");
        filter.take(include_name(i));
        filter.take("\r\n");
    }
    int maybe = 0;
    for (int i = 5001; i <= 15000; ++i) maybe += filter.may_contain(include_name(i));
    EXPECT_LT(maybe, 100) << "of 10,000 names that no line holds";
    // Pieces that span a line end are no pieces of a line.
    EXPECT_FALSE(filter.may_contain(".INC>INCLU"));
}

TEST(SubstringFilter, ShortTextsAndLineEndsMayAlwaysStandSomewhere) {
    sloom::SubstringFilter filter(10);
    EXPECT_TRUE(filter.may_contain(""));
    EXPECT_TRUE(filter.may_contain("ABC"));
    EXPECT_TRUE(filter.may_contain("AB\r\nCD"));
    EXPECT_FALSE(filter.may_contain("ABCD")) << "nothing taken yet";
    filter.take("xxABCDyy");
    EXPECT_TRUE(filter.may_contain("ABCD"));
    EXPECT_TRUE(filter.may_contain("xABCDy"));
    EXPECT_FALSE(filter.may_contain("ABCE"));
}
