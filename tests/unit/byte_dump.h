#pragma once
// Byte dumps as the docs print them (xxd's format), so that a test can check a dump in the
// docs against the file it was taken from.
#include <cstdio>
#include <regex>
#include <string>

namespace test_support {

inline constexpr std::size_t bytes_per_dump_line = 16;

// A line of a dump in the docs: its offset and its bytes in hex, in pairs.
inline const std::regex dump_line_pattern(R"re(^([0-9a-f]{8}): ((?:[0-9a-f]{2,4} ?)+))re");

// `count` bytes from `offset` as one line of xxd shows them: the offset, the bytes in hex
// in pairs, then each byte as a character (a dot for what does not print), in the column
// a full line puts them; no blanks at the end.
inline std::string dump_line(const std::string& bytes, std::size_t offset, std::size_t count) {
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

}  // namespace test_support
