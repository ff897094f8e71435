// The byte dumps printed in docs/picture-files.md are what the editor saves: each is
// compared with the file it names, as an end-to-end case of the editor keeps it (a case
// that checks the editor writes exactly those bytes), so that the description of the
// files cannot drift from the editor.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "byte_dump.h"

namespace {

namespace fs = std::filesystem;

const fs::path project_folder = fs::path(__FILE__).parent_path().parent_path().parent_path();
const fs::path editor_cases = project_folder / "tests" / "e2e" / "cases" / "sldraw";

// The saves the docs show, by the file name the docs give them.
const std::map<std::string, fs::path> saved_files = {
    {"PIC.GR0", editor_cases / "cga_save_and_retrieve" / "expected" / "files" / "PIC.GR0"},
    {"CAVE.GR1", editor_cases / "ega_save_writes_the_picture_set" / "expected" / "files" / "CAVE.GR1"},
    {"CAVE.GR2", editor_cases / "ega_save_writes_the_picture_set" / "expected" / "files" / "CAVE.GR2"},
    {"CAVE.GR3", editor_cases / "ega_save_writes_the_picture_set" / "expected" / "files" / "CAVE.GR3"},
    {"CAVE.GR4", editor_cases / "ega_save_writes_the_picture_set" / "expected" / "files" / "CAVE.GR4"},
    {"CAVE.GR5", editor_cases / "ega_save_writes_the_picture_set" / "expected" / "files" / "CAVE.GR5"},
    {"PIC.GR6", editor_cases / "mono_save_and_retrieve" / "expected" / "files" / "PIC.GR6"},
};

std::string contents_of(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(DocsPictureDumps, AreWhatTheEditorSaves) {
    std::ifstream docs(project_folder / "docs" / "picture-files.md");
    ASSERT_TRUE(docs) << "docs/picture-files.md is missing";
    // A dump is of the file the text before it names last.
    const std::regex file_named(R"re(`((?:CAVE|PIC)\.GR[0-6])`)re");
    std::string file;
    std::set<std::string> files_checked;
    std::string line;
    for (int number = 1; std::getline(docs, line); ++number) {
        std::smatch found;
        if (std::regex_search(line, found, test_support::dump_line_pattern)) {
            ASSERT_TRUE(saved_files.contains(file)) << "line " << number << ": a dump of no saved file";
            std::string hex = found[2].str();
            std::erase(hex, ' ');
            const std::size_t offset = std::stoul(found[1].str(), nullptr, 16);
            const std::string bytes = contents_of(saved_files.at(file));
            ASSERT_FALSE(bytes.empty()) << saved_files.at(file);
            EXPECT_EQ(line.substr(0, line.find_last_not_of(' ') + 1),
                      test_support::dump_line(bytes, offset, hex.size() / 2))
                << "docs/picture-files.md line " << number << ", " << file;
            files_checked.insert(file);
            continue;
        }
        for (auto it = std::sregex_iterator(line.begin(), line.end(), file_named); it != std::sregex_iterator(); ++it)
            file = (*it)[1].str();
    }
    std::set<std::string> every_file;
    for (const auto& [name, path] : saved_files) every_file.insert(name);
    EXPECT_EQ(files_checked, every_file) << "every file of the set has a dump in the docs";
}

}  // namespace
