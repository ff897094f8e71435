/*
 * Turns each line from code page 437 into UTF-8 and writes it at once through the descriptor
 * opened by the constructor. Any failure to open or to write becomes a TranscriptError that names
 * the path.
 */
#include "player/transcript.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/screen/cp437.h"

namespace slplay {

Transcript::Transcript(const std::string& path) : path_(path) {
    // O_TRUNC drops the text of an earlier play, so a diff sees this play only.
    file_ = platform::Descriptor(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (file_.fd < 0) fail(errno);
}

void Transcript::fail(int error) const {
    throw TranscriptError{"cannot write the transcript " + path_ + ": " + std::strerror(error)};
}

void Transcript::add_line(std::string_view line) {
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    const std::string text = utf8_of(line) + "\n";
    std::size_t done = 0;
    while (done < text.size()) {
        // A short write leaves the rest for the next pass. A call cut short by a signal is tried
        // again, and a write of 0 bytes is reported as a full disk so the loop cannot spin
        // forever.
        const ssize_t written = ::write(file_.fd, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) fail(written < 0 ? errno : ENOSPC);
        done += static_cast<std::size_t>(written);
    }
}

std::string utf8_of(std::string_view cp437) {
    std::string text;
    text.reserve(cp437.size());
    // char may be signed, so the byte is cast first: codes 128-255 then reach their glyphs rather
    // than negative values.
    for (const char c : cp437) platform::append_utf8(text, platform::cp437_glyph(static_cast<std::uint8_t>(c)));
    return text;
}

}  // namespace slplay
