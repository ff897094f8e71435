#pragma once
#include "platform/console.h"

namespace sldraw {

// Mode "E" writes all its text in attribute 15 on attribute 0.
inline constexpr int ega_text_foreground = 15;
inline constexpr int ega_text_background = 0;

inline void use_ega_text_colours(platform::Console& console) {
    console.set_colours(ega_text_foreground, ega_text_background);
}

}  // namespace sldraw
