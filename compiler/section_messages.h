#pragma once
// Texts and screen places that several section reads share.
#include <string>
#include <string_view>

#include "platform/console.h"

namespace sloom {

// The closing-line errors of locations, messages and remarks.
inline constexpr std::string_view missing_closing_line_text = "You may need a < before a line which reads: ";
inline constexpr std::string_view restart_text = "Press ENTER to restart STORYLOOM.";
// A batch build's message for a word group past the word table's end (run-time error 9 in the dialog).
inline constexpr std::string_view too_many_groups_text = "MORE THAN 301 WORD GROUPS: THE WORD LIST HOLDS NO MORE.";

// The counters the word list and objects sections keep on screen.
inline constexpr int words_counter_row = 2;
inline constexpr int objects_counter_row = 3;
inline constexpr int counter_column = 65;
inline constexpr int counter_width = 4;

// Shows "LABEL" and the count right-aligned after it at the counter's row, without a line end.
inline void show_counter(platform::Console& console, int row, std::string_view label, long count) {
    console.locate(row, counter_column);
    console.print(label);
    console.print_right_aligned(count, counter_width);
}

inline bool begins_with(std::string_view line, char c) { return !line.empty() && line.front() == c; }

// A text padded on the right with blanks to `width` characters; a longer one is kept whole.
inline std::string padded(std::string text, std::size_t width) {
    if (text.size() < width) text.resize(width, ' ');
    return text;
}

}  // namespace sloom
