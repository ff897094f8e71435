#pragma once
// Comparing picture dumps (PNG files) by their pixels, not their bytes, so that another
// build of the PNG library writing the same picture differently changes nothing.
#include <filesystem>
#include <string>

namespace e2e {

// How two PNG pictures differ: their sizes, or how many pixels differ and the first of
// them with both colours; empty when they show the same pixels. A file that cannot be
// read as a PNG is a difference too.
std::string picture_differences(const std::filesystem::path& expected, const std::filesystem::path& actual);

}  // namespace e2e
