#pragma once
// The compiled game file set as the compiler writes it and a player reads it: file
// names, record lengths, field widths, the codes of the command file and the encoding of
// texts. docs/game-file-set.md describes every byte.
#include <cstddef>
#include <string_view>

namespace game_files {

// The six files of a set: NAME plus one of these.
inline constexpr std::string_view command_extension = ".SL1";   // text, one value a line
inline constexpr std::string_view location_extension = ".SL2";  // records
inline constexpr std::string_view message_extension = ".SL3";   // records
inline constexpr std::string_view object_extension = ".SL4";    // records
inline constexpr std::string_view word_extension = ".SL5";      // records
inline constexpr std::string_view header_extension = ".SL6";    // text, four lines

// Location record: value, name, description.
inline constexpr int location_record_length = 1465;
inline constexpr int location_value_width = 5;
inline constexpr int location_name_width = 20;
inline constexpr int location_text_width = 1440;
// Message record: the message's lines.
inline constexpr int message_record_length = 400;
// Object record: start location (encoded, like a text), description.
inline constexpr int object_record_length = 24;
inline constexpr int object_start_width = 4;
inline constexpr int object_description_width = 20;
// Word record: four words of a group, each in a field of its own.
inline constexpr int word_record_length = 80;
inline constexpr int words_in_a_group = 4;
inline constexpr int word_width = word_record_length / words_in_a_group;

// Texts are stored with every code lowered by this; a player adds it back. One is the
// smallest offset: only code 0 has no encoded form. It keeps a tab (9) and a CR (13)
// encodable, and no printable character encodes to CR, LF or Ctrl-Z, so the header file
// stays a clean text file.
inline constexpr int encoding_offset = 1;
// Ends every line of a location's description and of a message (stored encoded).
inline constexpr char text_line_end = '\r';
// The first character of a text's closing line.
inline constexpr char closing_line_mark = '<';

// The command file: each entry begins with this code, then the verb's and the noun's word
// numbers, where this code stands for a wildcard word.
inline constexpr int entry_start_code = 501;
inline constexpr int wildcard_code = 544;
// LINK is followed by the codes of the eight characters of the set's name.
inline constexpr int link_code = 539;
inline constexpr std::size_t link_name_length = 8;
// The codes of the keywords lie in this range (the entry start and the wildcard included).
inline constexpr int lowest_code = 501;
inline constexpr int highest_code = 545;

// The header file's four lines.
inline constexpr int header_line_count = 4;
inline constexpr std::string_view header_first_line = "12";
inline constexpr std::string_view no_serial_name = "-*--@!*(";  // line 2 when the source gave none
inline constexpr std::string_view no_message_file_line = " ";   // line 3 without a shared message file
inline constexpr char no_graphics_indicator = 'N';              // line 4 without pictures
inline constexpr char ega_graphics_indicator = 'E';
inline constexpr char cga_graphics_indicator = 'C';

}  // namespace game_files
