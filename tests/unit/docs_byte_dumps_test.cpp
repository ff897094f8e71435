// The byte dumps printed in docs/game-file-set.md are what the cave compiles to, so that
// the description of the files cannot drift from the compiler. Every dump line (xxd's
// format) under a file's heading is compared with the same bytes of that file.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "examples_fixture.h"

namespace sloom::test {
namespace {

constexpr std::size_t bytes_per_dump_line = 16;

// `count` bytes from `offset` as one line of xxd shows them: the offset, the bytes in hex
// in pairs, then each byte as a character (a dot for what does not print), in the column
// a full line puts them; no blanks at the end.
std::string dump_line(const std::string& bytes, std::size_t offset, std::size_t count) {
    char number[16];
    std::snprintf(number, sizeof number, "%08zx: ", offset);
    std::string hex = number;
    std::string text;
    for (std::size_t i = 0; i < bytes_per_dump_line; ++i) {
        if (i < count && offset + i < bytes.size()) {
            const auto byte = static_cast<unsigned char>(bytes[offset + i]);
            std::snprintf(number, sizeof number, "%02x", byte);
            hex += number;
            text += byte >= 0x20 && byte < 0x7f ? static_cast<char>(byte) : '.';
        } else {
            hex += "  ";
        }
        if (i % 2 == 1 && i + 1 < bytes_per_dump_line) hex += ' ';
    }
    std::string line = hex + "  " + text;
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

class DocsByteDumps : public Examples {};

TEST_F(DocsByteDumps, AreWhatTheCaveCompilesTo) {
    base_ = "CAVE";
    compile_example("CAVE.ADV");

    std::ifstream docs(project_folder / "docs" / "game-file-set.md");
    ASSERT_TRUE(docs) << "docs/game-file-set.md is missing";
    const std::regex file_heading(R"re(^## .*\(`\.(SL[1-6])`)re");
    const std::regex dump(R"re(^([0-9a-f]{8}): ((?:[0-9a-f]{2,4} ?)+))re");
    std::string extension;  // of the file whose section the line is in; none outside one
    std::set<std::string> files_checked;
    std::string line;
    for (int number = 1; std::getline(docs, line); ++number) {
        std::smatch found;
        if (line.starts_with("## "))
            extension = std::regex_search(line, found, file_heading) ? found[1].str() : "";
        if (!std::regex_search(line, found, dump)) continue;
        ASSERT_FALSE(extension.empty()) << "line " << number << ": a dump outside the section of a file";
        std::string hex = found[2].str();
        std::erase(hex, ' ');
        const std::size_t offset = std::stoul(found[1].str(), nullptr, 16);
        const std::string bytes = file(base_ + "." + extension);
        EXPECT_EQ(line.substr(0, line.find_last_not_of(' ') + 1), dump_line(bytes, offset, hex.size() / 2))
            << "docs/game-file-set.md line " << number << ", " << base_ << "." << extension;
        files_checked.insert(extension);
    }
    EXPECT_EQ(files_checked, (std::set<std::string>{"SL1", "SL2", "SL3", "SL4", "SL5", "SL6"}))
        << "every file of the set has a dump in the docs";
}

}  // namespace
}  // namespace sloom::test
