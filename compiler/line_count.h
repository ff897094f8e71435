#pragma once
// The source line count, with its digits as the screen shows them. It changes with every
// line of a compilation, so the digits are counted up in place rather than formed anew.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace sloom {

class LineCount {
public:
    LineCount() {
        digits_.fill(' ');
        digits_.back() = '0';
    }

    long value() const { return value_; }

    // Adds one; returns how many characters at the end changed (mostly the last digit alone).
    std::size_t count_up() {
        ++value_;
        for (std::size_t i = digits_.size(); i-- > 0;) {
            char& digit = digits_[i];
            if (digit == '9') {
                digit = '0';
                continue;
            }
            digit = digit == ' ' ? '1' : static_cast<char>(digit + 1);
            used_ = std::max(used_, digits_.size() - i);
            return digits_.size() - i;
        }
        return digits_.size();
    }

    // The digits right-aligned in `width` columns, or all of them when there are more.
    std::string_view shown(std::size_t width) const {
        const std::size_t length = std::min(std::max(used_, width), digits_.size());
        return {digits_.data() + digits_.size() - length, length};
    }

private:
    std::array<char, 20> digits_{};  // more than any count of lines needs
    std::size_t used_ = 1;
    long value_ = 0;
};

}  // namespace sloom
