#pragma once
// A filter over the lines of a text taken so far, which tells whether a given text may
// stand inside one of them: never "no" when it does, seldom "maybe" when it does not.
// It holds the hashes of the lines' four- and eight-character pieces in a bit set of a
// fixed size, so it costs a few bits for each character taken, and asking it costs a
// few bit look-ups for each character asked about, however long the text taken.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace sloom {

class SubstringFilter {
public:
    // Sized for about `expected_bytes` of text, within fixed bounds.
    explicit SubstringFilter(long long expected_bytes);

    // Takes more of the text; lines end at CR and LF. The text taken next begins a line.
    void take(std::string_view bytes);
    void start_line() { run_ = 0; }

    // False only when no line taken holds `text`. Texts of fewer than four characters,
    // and those holding a line end, may always stand somewhere.
    bool may_contain(std::string_view text) const;

private:
    void set(std::uint64_t piece, std::uint64_t domain);
    bool test(std::uint64_t piece, std::uint64_t domain) const;

    std::vector<std::uint64_t> bits_;
    int shift_ = 0;               // 64 - log2(number of bits)
    std::uint64_t window_ = 0;    // the last eight characters of the line being taken
    std::size_t run_ = 0;         // characters of that line taken so far
};

}  // namespace sloom
