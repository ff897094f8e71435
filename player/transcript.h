#pragma once
// The transcript of a play (--transcript=FILE): every line the play printed (whole, where
// the screen wrapped it) and every command typed, as plain UTF-8 text with Linux line ends, for authors to compare with an
// expected one. Each line reaches the file as it is printed, so a play that stops leaves
// all of it.
#include <string>
#include <string_view>

#include "platform/files/descriptor.h"

namespace slplay {

// The transcript cannot be written: the play stops, since a walkthrough without it would
// pass unseen.
struct TranscriptError {
    std::string message;
};

class Transcript {
public:
    // Creates the file, or empties an existing one; never through a symbolic link.
    explicit Transcript(const std::string& path);

    // One line of code page 437 text; the blanks at its end are left out.
    void add_line(std::string_view line);

private:
    [[noreturn]] void fail(int error) const;

    platform::Descriptor file_;
    std::string path_;
};

// A line of code page 437 text in UTF-8, every code shown as its glyph.
std::string utf8_of(std::string_view cp437);

}  // namespace slplay
