#pragma once
// The colour numbers the compiler shows its screens in.

namespace sloom {

inline constexpr int black = 0;
inline constexpr int plain_foreground = 7;         // 7 on 0: at start and in mono mode
inline constexpr int colour_foreground = 11;       // 11 on 1: colour mode
inline constexpr int colour_background = 1;
inline constexpr int error_foreground = 4;         // 4 on 0: the error screen in colour mode
inline constexpr int blinking_white = 23;          // the start screen's arrows

}  // namespace sloom
