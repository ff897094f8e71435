#pragma once
// Pictures of a patch of video memory as text, so that a test can show the pixels it
// expects: '.' for 0, a hexadecimal digit for any other value.
#include <string>
#include <vector>

#include "platform/screen/video_memory.h"

namespace test_support {

inline std::vector<std::string> pixel_art(const platform::VideoMemory& memory, int left, int top, int right, int bottom) {
    std::vector<std::string> rows;
    for (int y = top; y <= bottom; ++y) {
        std::string row;
        for (int x = left; x <= right; ++x) {
            const int value = memory.pixel(x, y);
            row += value == 0 ? '.' : "0123456789ABCDEF"[value];
        }
        rows.push_back(row);
    }
    return rows;
}

// A fresh video memory laid out for `mode`.
inline platform::VideoMemory memory_for(platform::VideoMode mode) {
    platform::VideoMemory memory;
    memory.reset(platform::mode_info(mode));
    return memory;
}

}  // namespace test_support
