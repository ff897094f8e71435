#pragma once
// Pieces of compiled game file sets written by hand, for the player's tests: what the
// compiler would write, and what it never would.
#include <string>
#include <string_view>
#include <vector>

#include "game_files/layout.h"

namespace player_tests {

inline std::string encoded(std::string_view text) {
    std::string bytes(text);
    for (char& c : bytes) c = static_cast<char>(static_cast<unsigned char>(c) - game_files::encoding_offset);
    return bytes;
}

// `text` made `width` long with plain blanks, as the compiler fills a field.
inline std::string filled(std::string bytes, int width) {
    bytes.resize(static_cast<std::size_t>(width), ' ');
    return bytes;
}

// A text field: each line and the closing line encoded with their CRs, plain blanks after.
inline std::string text_field(const std::vector<std::string>& lines, int width, std::string_view closing = "<") {
    std::string bytes;
    for (const std::string& line : lines) bytes += encoded(line + "\r");
    bytes += encoded(std::string(closing) + "\r");
    return filled(bytes, width);
}

// A word group's record: each word padded to 20 before it is encoded, unused slots blank.
inline std::string word_record(const std::vector<std::string>& words) {
    std::string record;
    for (int slot = 0; slot < game_files::words_in_a_group; ++slot) {
        const auto index = static_cast<std::size_t>(slot);
        record += index < words.size() ? encoded(filled(words[index], game_files::word_width))
                                       : std::string(static_cast<std::size_t>(game_files::word_width), ' ');
    }
    return record;
}

// Command file lines joined with CR LF.
inline std::string command_lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

}  // namespace player_tests
