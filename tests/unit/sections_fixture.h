#pragma once
// A compile state for the section reads, on a temporary drive A: the source is written
// there as CAVE.ADV and the game file set opened beside it, as a compilation does before
// its first heading. Each test then calls a section read as the dispatcher would, right
// after the heading.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "compiler/compile_state.h"
#include "compiler/encoding.h"
#include "compiler/screen_reporter.h"
#include "compiler/sections.h"
#include "compiler/source_reader.h"
#include "compiler/ways_out.h"
#include "platform/backends/headless_backend.h"
#include "platform/backends/key_script.h"
#include "platform/run_time_error.h"

namespace sloom::test {

// What the player reads back: every character lowered by the encoding offset.
inline std::string lowered(std::string_view text) {
    std::string out;
    for (unsigned char c : text) out.push_back(static_cast<char>(c - encoding_offset));
    return out;
}

inline std::string blanks(std::size_t count) { return std::string(count, ' '); }

// A text padded with blanks to `width`, then lowered: how names and words are stored.
inline std::string stored(std::string_view text, std::size_t width) {
    std::string padded(text);
    padded.resize(width, ' ');
    return lowered(padded);
}

class SectionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "sections-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }

    void TearDown() override {
        state.reset();
        pc.reset();
        backend.reset();
        std::filesystem::remove_all(folder_);
    }

    // A new temporary drive, for table-driven cases that need one each.
    void fresh() {
        TearDown();
        SetUp();
    }

    void put_file(const std::string& name, const std::string& bytes) const {
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
    }

    // Writes the source, opens it and the game file set, as a compilation starts.
    void open(const std::string& source, const std::string& keys = "", bool display = false) {
        put_file("CAVE.ADV", source);
        backend = std::make_unique<platform::HeadlessBackend>(platform::parse_key_script(keys));
        pc = std::make_unique<platform::Pc>(*backend);
        pc->files.map_drive('A', folder_);
        state = std::make_unique<CompileState>(*pc, *reporter);
        auto& compilation = state->compilation;
        compilation.source_name = "CAVE.ADV";
        compilation.base_name = "CAVE";
        compilation.drive_prefix = "A:";
        compilation.source_display = display;
        state->source.file = platform::TextInput(pc->files, "A:CAVE.ADV");
        state->source.file_name = "CAVE.ADV";
        compilation.word_record_count = state->files.open(pc->files, "A:", "CAVE");
    }

    // Closes the set, so that the command file is complete on disk.
    void finish() { state->files.close(); }

    // A line (from 1) of the header file, written as the compilation finishes here.
    std::string header_line(int number) {
        state->files.finish_header(" ", 'N');
        state->files.put_header_in_place();
        std::string text = file("CAVE.SL6");
        for (int line = 1; line < number; ++line) text.erase(0, text.find("\r\n") + 2);
        return text.substr(0, text.find("\r\n"));
    }

    // A file as it stands on disk, with the records the open set still holds in memory.
    std::string file(const std::string& name) const {
        if (state) state->files.flush_records();
        std::ifstream in(folder_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool file_exists(const std::string& name) const { return std::filesystem::exists(folder_ / name); }

    std::string record(const std::string& name, std::size_t length, std::size_t number) const {
        const std::string bytes = file(name);
        if (bytes.size() < number * length) return {};
        return bytes.substr((number - 1) * length, length);
    }

    // The command file's lines, without their CR LF.
    std::vector<std::string> command_lines() {
        finish();
        std::vector<std::string> lines;
        const std::string bytes = file("CAVE.SL1");
        std::size_t start = 0;
        for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
            lines.push_back(bytes.substr(start, end - start));
        EXPECT_EQ(start, bytes.size()) << "the command file ends with a line end";
        return lines;
    }

    std::string screen_row(int row) const {
        std::string text;
        for (int column = 1; column <= platform::screen_columns; ++column)
            text.push_back(static_cast<char>(pc->console.screen().cell(row, column).code));
        return text;
    }

    // The row that begins with `text`, searched from the bottom; 0 when none does.
    int row_beginning_with(const std::string& text) const {
        for (int row = platform::screen_rows; row >= 1; --row)
            if (screen_row(row).starts_with(text)) return row;
        return 0;
    }

    // The lines stand one below the other, each from column 1.
    void expect_lines_shown(const std::vector<std::string>& lines) const {
        ASSERT_FALSE(lines.empty());
        const int first = row_beginning_with(lines.front());
        ASSERT_NE(first, 0) << "not on screen: " << lines.front();
        for (std::size_t i = 1; i < lines.size(); ++i)
            EXPECT_TRUE(screen_row(first + static_cast<int>(i)).starts_with(lines[i]))
                << "row " << first + i << " should begin with: " << lines[i];
    }

    // Runs a section read that has to abandon the compilation.
    template <class Read>
    void expect_abandoned(Read read) {
        EXPECT_THROW(read(*state), CompilationAbandoned);
    }

    template <class Read>
    int run_time_error_of(Read read) {
        try {
            read(*state);
        } catch (const platform::RunTimeError& error) {
            return error.number;
        }
        return 0;
    }

    const std::filesystem::path& folder() const { return folder_; }
    int beeps() const { return pc->console.beep_count(); }
    const Compilation& compilation() const { return state->compilation; }

    std::unique_ptr<platform::HeadlessBackend> backend;
    std::unique_ptr<platform::Pc> pc;
    // The dialog's, unless a test sets another before open().
    std::unique_ptr<Reporter> reporter = std::make_unique<ScreenReporter>();
    std::unique_ptr<CompileState> state;

private:
    std::filesystem::path folder_;
};

}  // namespace sloom::test
