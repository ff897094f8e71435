// The byte dumps printed in docs/game-file-set.md are what the cave compiles to, so that
// the description of the files cannot drift from the compiler. Every dump line (xxd's
// format) under a file's heading is compared with the same bytes of that file.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "byte_dump.h"
#include "examples_fixture.h"

namespace sloom::test {
namespace {

class DocsByteDumps : public Examples {};

TEST_F(DocsByteDumps, AreWhatTheCaveCompilesTo) {
    base_ = "CAVE";
    compile_example("CAVE.ADV");

    std::ifstream docs(project_folder / "docs" / "game-file-set.md");
    ASSERT_TRUE(docs) << "docs/game-file-set.md is missing";
    const std::regex file_heading(R"re(^## .*\(`\.(SL[1-6])`)re");
    std::string extension;  // of the file whose section the line is in; none outside one
    std::set<std::string> files_checked;
    std::string line;
    for (int number = 1; std::getline(docs, line); ++number) {
        std::smatch found;
        if (line.starts_with("## "))
            extension = std::regex_search(line, found, file_heading) ? found[1].str() : "";
        if (!std::regex_search(line, found, test_support::dump_line_pattern)) continue;
        ASSERT_FALSE(extension.empty()) << "line " << number << ": a dump outside the section of a file";
        std::string hex = found[2].str();
        std::erase(hex, ' ');
        const std::size_t offset = std::stoul(found[1].str(), nullptr, 16);
        const std::string bytes = file(base_ + "." + extension);
        EXPECT_EQ(line.substr(0, line.find_last_not_of(' ') + 1), test_support::dump_line(bytes, offset, hex.size() / 2))
            << "docs/game-file-set.md line " << number << ", " << base_ << "." << extension;
        files_checked.insert(extension);
    }
    EXPECT_EQ(files_checked, (std::set<std::string>{"SL1", "SL2", "SL3", "SL4", "SL5", "SL6"}))
        << "every file of the set has a dump in the docs";
}

}  // namespace
}  // namespace sloom::test
