#include "compiler/encoding.h"

#include "platform/run_time_error.h"

namespace sloom {

std::string encode(std::string_view text) {
    std::string encoded(text);
    // One pass that the compiler can widen: lower every code, note whether any was too low.
    bool unencodable = false;
    for (char& c : encoded) {
        const auto code = static_cast<unsigned char>(c);
        unencodable |= code < encoding_offset;
        c = static_cast<char>(code - encoding_offset);
    }
    if (unencodable) throw platform::RunTimeError{platform::error_numbers::illegal_function_call};
    return encoded;
}

}  // namespace sloom
