#include "compiler/substring_filter.h"

#include <algorithm>
#include <bit>

namespace sloom {

namespace {

// Each piece sets two bits, found by multiplying with odd constants and keeping the top
// bits; four- and eight-character pieces use constants of their own.
constexpr std::uint64_t short_piece = 0;
constexpr std::uint64_t long_piece = 1;
constexpr std::uint64_t multipliers[2][2] = {{0x9E3779B97F4A7C15ULL, 0xC2B2AE3D27D4EB4FULL},
                                             {0xD6E8FEB86659FD93ULL, 0xA0761D6478BD642FULL}};
constexpr std::size_t short_length = 4;
constexpr std::size_t long_length = 8;
constexpr std::uint64_t short_mask = 0xFFFFFFFFULL;

// Sixteen bits for each character taken (which sets four) keep about a fifth of them
// set: a piece not taken then passes for one taken about once in twenty times, and a
// name of ten characters, three long pieces, about once in eight thousand.
constexpr long long bits_per_byte = 16;
constexpr int fewest_bits_log2 = 16;
constexpr int most_bits_log2 = 26;  // 8 MiB

bool is_line_end(unsigned char c) { return c == '\r' || c == '\n'; }

}  // namespace

SubstringFilter::SubstringFilter(long long expected_bytes) {
    const auto wanted = static_cast<std::uint64_t>(std::max(1LL, expected_bytes) * bits_per_byte);
    const int log2 = std::clamp(static_cast<int>(std::bit_width(wanted - 1)), fewest_bits_log2, most_bits_log2);
    bits_.assign((std::size_t{1} << log2) / 64, 0);
    shift_ = 64 - log2;
}

void SubstringFilter::set(std::uint64_t piece, std::uint64_t domain) {
    for (const std::uint64_t multiplier : multipliers[domain]) {
        const std::uint64_t bit = (piece * multiplier) >> shift_;
        bits_[bit >> 6] |= std::uint64_t{1} << (bit & 63);
    }
}

bool SubstringFilter::test(std::uint64_t piece, std::uint64_t domain) const {
    for (const std::uint64_t multiplier : multipliers[domain]) {
        const std::uint64_t bit = (piece * multiplier) >> shift_;
        if ((bits_[bit >> 6] & (std::uint64_t{1} << (bit & 63))) == 0) return false;
    }
    return true;
}

void SubstringFilter::take(std::string_view bytes) {
    for (const char byte : bytes) {
        const auto c = static_cast<unsigned char>(byte);
        if (is_line_end(c)) {
            run_ = 0;
            continue;
        }
        window_ = (window_ << 8) | c;
        ++run_;
        if (run_ >= short_length) set(window_ & short_mask, short_piece);
        if (run_ >= long_length) set(window_, long_piece);
    }
}

bool SubstringFilter::may_contain(std::string_view text) const {
    if (text.size() < short_length || text.find_first_of("\r\n") != std::string_view::npos) return true;
    // A line holding the text holds every piece of it; the long pieces tell more.
    const std::size_t length = text.size() >= long_length ? long_length : short_length;
    const std::uint64_t domain = length == long_length ? long_piece : short_piece;
    const std::uint64_t mask = length == long_length ? ~std::uint64_t{0} : short_mask;
    std::uint64_t window = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        window = (window << 8) | static_cast<unsigned char>(text[i]);
        if (i + 1 >= length && !test(window & mask, domain)) return false;
    }
    return true;
}

}  // namespace sloom
