// The parts of reading a text file that deal with lines of any length: the rest of a line
// longer than what is kept, a line in pieces, and bytes read again from where they stand.
// Apart from the common path of reading lines, which they would only make longer.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include "platform/byte_scan.h"
#include "platform/run_time_error.h"
#include "platform/files/text_files.h"

namespace platform {

namespace en = error_numbers;

namespace {

constexpr char ctrl_z = 26;

[[noreturn]] void fail(int number) { throw RunTimeError{number}; }

const char* find_line_end_or_ctrl_z(const char* from, const char* to) {
    return find_any_of<'\r', '\n', ctrl_z>(from, to);
}

}  // namespace

long long TextInput::finish_long_line(std::string& line, std::size_t keep) {
    // Every byte of the line so far is in `line`, and the buffer goes on after them.
    long long length = static_cast<long long>(line.size());
    long_line_start_ = file_offset_ - static_cast<long long>(end_ - begin_) - length;
    if (line.size() > keep) line.resize(keep);
    for (;;) {
        const char* ahead = buffer_.get() + begin_;
        const std::size_t plain =
            static_cast<std::size_t>(find_line_end_or_ctrl_z(ahead, buffer_.get() + end_) - ahead);
        line.append(ahead, std::min(plain, keep - line.size()));
        length += static_cast<long long>(plain);
        begin_ += plain;
        const int c = fetch();
        if (c == EOF || at_line_end(c)) {
            finish_line(c);
            return length;
        }
        ++length;
        if (line.size() < keep) line.push_back(static_cast<char>(c));
    }
}

void TextInput::finish_line(int end) {
    if (end == EOF)
        peeked_ = EOF;
    else
        consume_line_end(end);
    mid_line_ = false;
}

bool TextInput::read_line_piece(std::string& piece, std::size_t most) {
    if (!mid_line_ && at_end()) fail(en::input_past_end);
    piece.clear();
    for (;;) {
        const int c = peek();
        if (c == EOF || at_line_end(c)) {
            if (c != EOF) consume_line_end(get());
            mid_line_ = false;
            return true;
        }
        if (piece.size() >= most) {
            mid_line_ = true;
            return false;
        }
        piece.push_back(static_cast<char>(get()));
        // Only what fits is taken from the buffer; the rest stays for the next piece.
        const char* ahead = buffer_.get() + begin_;
        const std::size_t plain =
            static_cast<std::size_t>(find_line_end_or_ctrl_z(ahead, buffer_.get() + end_) - ahead);
        const std::size_t taken = std::min(plain, most - piece.size());
        piece.append(ahead, taken);
        begin_ += taken;
    }
}

long long TextInput::position() const {
    const long long held = static_cast<long long>(end_ - begin_) + (peeked_ >= 0 ? 1 : 0);
    return file_offset_ - held;
}

long long TextInput::size_bytes() const {
    if (!is_open()) fail(en::bad_file_number);
    struct stat status {};
    if (::fstat(file_.fd, &status) != 0) fail(error_number_for_errno(errno));
    return static_cast<long long>(status.st_size);
}

std::size_t TextInput::read_at(long long offset, char* into, std::size_t count) const {
    if (!is_open()) fail(en::bad_file_number);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t got = ::pread(file_.fd, into + done, count - done, static_cast<off_t>(offset) + done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) fail(error_number_for_errno(errno));
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

bool TextInput::holds_before(long long end, std::string_view needle) const {
    if (needle.empty()) return end > 0;
    constexpr std::size_t block_bytes = std::size_t{1} << 20;
    // Each block keeps the last bytes of the one before, where a match may begin.
    const std::size_t overlap = needle.size() - 1;
    const auto block = std::make_unique_for_overwrite<char[]>(block_bytes + overlap);
    std::size_t kept = 0;
    for (long long offset = 0; offset < end;) {
        const auto wanted = static_cast<std::size_t>(std::min<long long>(end - offset, block_bytes));
        const std::size_t got = read_at(offset, block.get() + kept, wanted);
        if (got == 0) return false;
        const std::size_t size = kept + got;
        if (memmem(block.get(), size, needle.data(), needle.size()) != nullptr) return true;
        kept = std::min(overlap, size);
        std::memmove(block.get(), block.get() + size - kept, kept);
        offset += static_cast<long long>(got);
    }
    return false;
}

void TextInput::resume_at_line(long long offset, long long line_number) {
    if (!is_open()) fail(en::bad_file_number);
    resume_at(offset);
    line_number_ = line_number;
}

}  // namespace platform
