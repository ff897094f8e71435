#pragma once
// Reading the files of a case folder and describing how a run's results differ from them.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

std::optional<std::string> read_file(const std::filesystem::path& path);
void write_file(const std::filesystem::path& path, const std::string& contents);

// The non-empty lines of a file (a CR before the LF dropped); nothing when it is missing.
std::vector<std::string> non_empty_lines(const std::filesystem::path& path);

// The rows of two screen dumps that differ, each shown expected above actual;
// empty when the dumps are equal.
std::string screen_differences(const std::string& expected, const std::string& actual);

// Where two byte strings first differ, with the bytes around that place made readable;
// empty when they are equal.
std::string byte_differences(const std::string& expected, const std::string& actual);

// The regular files under `folder`, as paths relative to it, sorted.
std::vector<std::filesystem::path> files_under(const std::filesystem::path& folder);

// True when `folder` holds an entry named `name` (a relative path) in any mix of capitals,
// as the programs' case-insensitive file lookup would find it.
bool exists_in_any_case(const std::filesystem::path& folder, const std::filesystem::path& name);

}  // namespace e2e
