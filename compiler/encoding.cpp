#include "compiler/encoding.h"

#include "platform/run_time_error.h"

namespace sloom {

std::string encode(std::string_view text) {
    std::string encoded;
    encoded.reserve(text.size());
    for (char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code < encoding_offset) throw platform::RunTimeError{platform::error_numbers::illegal_function_call};
        encoded.push_back(static_cast<char>(code - encoding_offset));
    }
    return encoded;
}

}  // namespace sloom
