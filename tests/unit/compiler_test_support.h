#pragma once
// What the compiler's unit tests share: an emulated PC driven by a key script, whose
// drives all name a fresh folder of its own.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include <unistd.h>

#include "compiler/compile_state.h"
#include "compiler/screen_reporter.h"
#include "platform/backends/headless_backend.h"
#include "platform/pc.h"
#include "temp_folder.h"

namespace compiler_tests {

namespace fs = std::filesystem;

using test_support::TempFolder;

// Lines joined with CR LF, each ended by one, as a DOS editor writes them.
inline std::string dos_lines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::string_view line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

struct ScriptedPc {
    explicit ScriptedPc(std::string_view script, const fs::path& folder)
        : backend(platform::parse_key_script(script)), pc(backend) {
        for (char drive = platform::first_drive; drive <= platform::last_drive; ++drive) pc.files.map_drive(drive, folder);
    }
    platform::HeadlessBackend backend;
    platform::Pc pc;
    sloom::ScreenReporter reporter;  // the dialog's
};

// The row as text, trailing blanks dropped.
inline std::string row_text(const platform::Console& console, int row) {
    std::string text;
    for (int column = 1; column <= platform::screen_columns; ++column)
        text += static_cast<char>(console.screen().cell(row, column).code);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

inline std::string cells(const platform::Console& console, int row, int column, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += static_cast<char>(console.screen().cell(row, column + i).code);
    return text;
}

}  // namespace compiler_tests
