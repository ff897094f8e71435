/*
 * Reads and writes case files as raw bytes, and turns a mismatch between expected and actual
 * output into a readable report. Screen dumps are compared row by row through split_lines, with
 * trailing blanks shown as a count. Other files are compared at their first differing byte, with
 * context_bytes on each side escaped by readable. files_under and exists_in_any_case walk case
 * folders; the latter matches each path component against folder entries while ignoring case. Most
 * missing inputs give an empty or false result, while write_file throws when its write fails.
 */
#include "case_files.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace e2e {

namespace fs = std::filesystem;

namespace {

// Bytes shown on each side of the first difference, so the window is 2 * 16 = 32 bytes, starting
// 16 before the mismatch or at 0.
constexpr std::size_t context_bytes = 16;

std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline drops the LF but keeps a CR, so CRLF rows end in '\r'; a last line without an LF is
    // still returned, and a final LF adds no empty row.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Control bytes and bytes above 126 as escapes, so that CR, LF, tabs and code page 437
// bytes can be told apart in a failure message.
std::string readable(const std::string& bytes) {
    std::string text;
    for (unsigned char c : bytes) {
        if (c == '\r') text += "\\r";
        else if (c == '\n') text += "\\n";
        else if (c == '\t') text += "\\t";
        else if (c == '\\') text += "\\\\";
        else if (c < 32 || c > 126) {
            char escape[8];
            // For example byte 0x07 becomes the four characters \x07; eight bytes hold the longest
            // escape plus its terminator.
            std::snprintf(escape, sizeof escape, "\\x%02X", c);
            text += escape;
        } else {
            text += static_cast<char>(c);
        }
    }
    return text;
}

// Rows are 80 columns wide; what follows their last non-blank rarely matters to a reader.
std::string without_trailing_blanks(std::string row) {
    const std::size_t end = row.find_last_not_of(' ');
    // Example: "ab   " has its last non-blank at 1, so blanks = 5 - 1 - 1 = 3; an all-blank row
    // gives npos, so the whole row counts as blanks and only the note remains.
    const std::size_t blanks = end == std::string::npos ? row.size() : row.size() - end - 1;
    row.erase(row.size() - blanks);
    if (blanks > 0) row += "  (+" + std::to_string(blanks) + " blanks)";
    return row;
}

bool same_in_any_case(const std::string& a, const std::string& b) {
    // Lengths must match first; toupper then compares byte by byte, so only single-byte letters
    // match across case.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::optional<std::string> read_file(const fs::path& path) {
    // Binary mode returns CR, LF and bytes above 126 unchanged, so the comparisons see exactly
    // what was written.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

void write_file(const fs::path& path, const std::string& contents) {
    // Parent folders are created first, so that a nested name under expected/files can be written
    // into a fresh case.
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << contents;
    // Checked after the write, so a failed open and a failed write both end in the exception.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::vector<std::string> non_empty_lines(const fs::path& path) {
    std::vector<std::string> lines;
    const auto text = read_file(path);
    if (!text) return lines;
    for (std::string line : split_lines(*text)) {
        // Only one CR before the LF is dropped, and a line holding just a CR then counts as empty.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

std::string screen_differences(const std::string& expected, const std::string& actual) {
    if (expected == actual) return {};
    const auto expected_rows = split_lines(expected);
    const auto actual_rows = split_lines(actual);
    std::ostringstream report;
    const std::size_t rows = std::max(expected_rows.size(), actual_rows.size());
    for (std::size_t i = 0; i < rows; ++i) {
        // "(no row)" stands in when one dump is shorter, so rows that are missing or extra are
        // reported too.
        const std::string want = i < expected_rows.size() ? expected_rows[i] : "(no row)";
        const std::string got = i < actual_rows.size() ? actual_rows[i] : "(no row)";
        if (want == got) continue;
        report << "row " << i + 1 << ":\n  expected |" << without_trailing_blanks(want) << "\n  actual   |"
               << without_trailing_blanks(got) << "\n";
    }
    // Reached when the raw texts differ but every split row matches, e.g. "a\n" against "a".
    if (report.str().empty()) report << "the dumps differ only in their line ends\n";
    return report.str();
}

std::string byte_differences(const std::string& expected, const std::string& actual) {
    if (expected == actual) return {};
    // The four-iterator mismatch stops at the shorter string's end: with an equal 90-byte prefix
    // and 100 expected bytes, the offset is 90 and the window starts at 74.
    const auto [want, got] = std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end());
    const std::size_t offset = static_cast<std::size_t>(want - expected.begin());
    // Example: offset 40 gives from 24, showing bytes 24 to 55 of each; offset 5 gives from 0.
    // substr stops at a string's end, so a short string shows fewer bytes.
    const std::size_t from = offset > context_bytes ? offset - context_bytes : 0;
    std::ostringstream report;
    report << "first difference at offset " << offset << " (expected " << expected.size() << " bytes, got "
           << actual.size() << ")\n  expected ..." << readable(expected.substr(from, 2 * context_bytes))
           << "...\n  actual   ..." << readable(actual.substr(from, 2 * context_bytes)) << "...\n";
    return report.str();
}

std::vector<fs::path> files_under(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    // The error_code form turns a missing or unreadable folder into an empty list instead of an
    // exception.
    if (!fs::is_directory(folder, error)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Relative paths let the same name be joined to both expected/files and the working
        // folder.
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), folder));
    }
    std::sort(files.begin(), files.end());
    return files;
}

bool exists_in_any_case(const fs::path& folder, const fs::path& name) {
    fs::path here = folder;
    // Each component must match an entry of the folder reached so far; the first match in listing
    // order is followed.
    for (const fs::path& part : name) {
        std::error_code error;
        // A component that matched a file cannot hold further parts, so the search ends with
        // false.
        if (!fs::is_directory(here, error)) return false;
        std::optional<fs::path> found;
        for (const auto& entry : fs::directory_iterator(here)) {
            if (same_in_any_case(entry.path().filename().string(), part.string())) {
                found = entry.path();
                break;
            }
        }
        if (!found) return false;
        here = *found;
    }
    return true;
}

}  // namespace e2e
