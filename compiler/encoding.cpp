/*
 * Encodes text for the game files by lowering every character's code by the encoding offset. A
 * character whose code is below the offset cannot be encoded: the appended text is removed again
 * and run-time error 5 is thrown. breaks_a_header_line checks unencoded text for characters that
 * would encode to line or file-ending control codes.
 */
#include "compiler/encoding.h"

#include <algorithm>

#include "platform/run_time_error.h"

namespace sloom {

void encode_onto(std::string& encoded, std::string_view text) {
    const std::size_t start = encoded.size();
    encoded.append(text);
    // One pass without branches, so that the compiler works on many characters at a time:
    // lower every code, note the lowest.
    auto* const codes = reinterpret_cast<unsigned char*>(encoded.data());
    const std::size_t end = encoded.size();
    // Starting at 0xFF means empty text leaves lowest unchanged and never throws.
    unsigned char lowest = 0xFF;
    for (std::size_t i = start; i < end; ++i) {
        lowest = std::min(lowest, codes[i]);
        codes[i] = static_cast<unsigned char>(codes[i] - encoding_offset);
    }
    const bool unencodable = lowest < encoding_offset;
    if (unencodable) {
        // Takes back only the text appended here, so the caller's earlier contents survive the
        // throw.
        encoded.resize(start);
        throw platform::RunTimeError{platform::error_numbers::illegal_function_call};
    }
}

bool breaks_a_header_line(std::string_view text) {
    constexpr char ctrl_z = 26;
    for (const char ends_a_line : {'\n', '\r', ctrl_z}) {
        // Searches the raw text for each control code plus the offset, since exactly that
        // character encodes to the control code.
        if (text.find(static_cast<char>(ends_a_line + encoding_offset)) != std::string_view::npos) return true;
    }
    return false;
}

std::string encode(std::string_view text) {
    std::string encoded;
    encode_onto(encoded, text);
    return encoded;
}

}  // namespace sloom
