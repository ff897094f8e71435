#pragma once
// The records of the game file set's record files as a player reads them: which were
// written, and the texts they hold, decoded.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/record_input.h"

namespace slplay {

// The stored bytes with the encoding offset added back.
std::string decode(std::string_view encoded);

// A record was written when it is whole (not past the end of its file nor cut short by
// it) and holds a byte other than zero: the compiler pads with blanks, and a record it
// never wrote reads as zero bytes.
bool written(std::string_view record, int record_length);

// The lines of an encoded text field (a description, a message): each line ends in an
// encoded CR, and the first line that begins with "<" closes the text and is not shown. A
// text cut at its field's end shows what is there, a last line without its CR included;
// the plain blanks that fill the field after the text are no line.
std::vector<std::string> text_lines(std::string_view encoded_field);

// `text` without the blanks at its end.
std::string_view without_trailing_blanks(std::string_view text);

// Calls `each` with the number and bytes of every written record of the file, in order,
// reading the file in large pieces.
void for_each_written(const platform::RecordInput& file,
                      const std::function<void(long long number, std::string_view record)>& each);

}  // namespace slplay
