#pragma once
// A text and the place on the text screen where a program shows it: the layout of a
// screen written as data, next to the code that shows it.
#include <string_view>

namespace platform {

struct PlacedText {
    int row;     // 1-25
    int column;  // 1-80
    std::string_view text;
};

}  // namespace platform
