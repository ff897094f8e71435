#pragma once
// The section headings of the adventure source and the lines that may stand between
// sections.
#include <optional>
#include <string>
#include <string_view>

namespace sloom {

inline constexpr std::size_t heading_length = 6;

enum class Heading {
    command_entry,
    location,
    message,
    object,
    remarks,
    word_group,
    include,
    end_of_include,
    serial_name,
    graphics_indicator,
    message_file_name,
    end_of_source,
};

// An empty line, a single character, or a line that begins with a blank.
bool is_filler_line(std::string_view line);

// What a heading line (already cut to six characters) is compared by: the line, or its
// first two characters when the third is a blank.
std::string heading_text(std::string_view cut_line);

// The heading whose full form or two-letter form the heading text is; compared exactly,
// capitals only.
std::optional<Heading> heading_for(std::string_view text);

}  // namespace sloom
