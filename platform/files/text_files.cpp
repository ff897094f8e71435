#include "platform/files/text_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <filesystem>
#include <cstring>
#include <system_error>
#include <utility>

#include "platform/byte_scan.h"
#include "platform/numbers/numbers.h"
#include "platform/run_time_error.h"

namespace platform {

namespace en = error_numbers;

namespace {

constexpr int ctrl_z = 26;

[[noreturn]] void fail(int number) { throw RunTimeError{number}; }

constexpr std::size_t output_buffer_bytes = std::size_t{1} << 18;

// The first byte that ends a line or may end the file; the others are taken as they stand.
const char* find_special_byte(const char* from, const char* to) {
    return find_any_of<'\r', '\n', static_cast<char>(ctrl_z)>(from, to);
}

constexpr std::size_t input_buffer_bytes = std::size_t{1} << 18;

bool is_item_end(int c) { return c == ' ' || c == ',' || c == '\r' || c == '\n' || c == EOF; }

}  // namespace

// ---- TextInput ----

TextInput::TextInput(const DosFiles& files, std::string_view dos_name) : TextInput(files.existing(dos_name), dos_name) {}

TextInput::TextInput(const std::filesystem::path& path, std::string_view name) : name_(name) {
    // Only a plain file is a text file, and reading one does not heed the open's not waiting.
    file_ = open_plain_file(path);
    buffer_ = std::make_unique_for_overwrite<char[]>(input_buffer_bytes);
}

void TextInput::close() {
    file_ = Descriptor{};
    buffer_.reset();
    begin_ = end_ = 0;
    peeked_ = nothing_peeked;
}

bool TextInput::refill() {
    begin_ = end_ = 0;
    for (;;) {
        const ssize_t got = ::read(file_.fd, buffer_.get(), input_buffer_bytes);
        if (got >= 0) {
            end_ = static_cast<std::size_t>(got);
            file_offset_ += got;
            return got > 0;
        }
        if (errno != EINTR) fail(error_number_for_errno(errno));
    }
}

int TextInput::fetch() {
    if (begin_ < end_ && buffer_[begin_] != ctrl_z) [[likely]]
        return static_cast<unsigned char>(buffer_[begin_++]);
    return fetch_end_or_ctrl_z();
}

int TextInput::fetch_end_or_ctrl_z() {
    if (begin_ == end_ && !refill()) return EOF;
    const int c = static_cast<unsigned char>(buffer_[begin_++]);
    if (c != ctrl_z) return c;
    // The Ctrl-Z that old editors put at the end of a text file is not part of it;
    // one anywhere else is an ordinary byte.
    if (begin_ == end_ && !refill()) return EOF;
    return c;
}

int TextInput::peek() {
    if (!is_open()) fail(en::bad_file_number);
    if (peeked_ == nothing_peeked) peeked_ = fetch();
    return peeked_;
}

int TextInput::get() {
    const int c = peek();
    if (c != EOF) peeked_ = nothing_peeked;
    return c;
}

bool TextInput::at_end() { return peek() == EOF; }

void TextInput::consume_line_end(int first) {
    ++line_number_;
    if (first == '\r' && peek() == '\n') get();
}

std::string TextInput::read_line() {
    std::string line;
    read_line(line);
    return line;
}

void TextInput::read_line(std::string& line) { read_line(line, std::string::npos); }

long long TextInput::read_line(std::string& line, std::size_t keep) {
    if (at_end()) fail(en::input_past_end);
    // at_end() has peeked the first byte; the rest are taken from the buffer in pieces.
    line.clear();
    int c = std::exchange(peeked_, nothing_peeked);
    while (c != EOF && !at_line_end(c)) {
        line.push_back(static_cast<char>(c));
        const char* ahead = buffer_.get() + begin_;
        const std::size_t plain =
            static_cast<std::size_t>(find_special_byte(ahead, buffer_.get() + end_) - ahead);
        if (line.size() + plain > keep) [[unlikely]]
            return finish_long_line(line, keep);
        line.append(ahead, plain);
        begin_ += plain;
        c = fetch();
    }
    if (c == EOF)
        peeked_ = EOF;
    else
        consume_line_end(c);
    return static_cast<long long>(line.size());
}

void TextInput::resume_at(long long offset) {
    if (::lseek(file_.fd, static_cast<off_t>(offset), SEEK_SET) < 0) fail(error_number_for_errno(errno));
    file_offset_ = offset;
    begin_ = end_ = 0;
    peeked_ = nothing_peeked;
    mid_line_ = false;
}

namespace {
// The line ends within window[from, to), CR LF counted once. A CR at to - 1 must have
// its successor inside the window.
long long count_line_ends(std::string_view window, std::size_t from, std::size_t to) {
    // Without branches and in runs short enough for a one-byte count, so that the compiler
    // counts many bytes at a time.
    const char* bytes = window.data();
    long long count = 0;
    constexpr std::size_t run = 255;
    for (std::size_t start = from; start < to; start += run) {
        const std::size_t stop = std::min(to, start + run);
        unsigned char in_run = 0;
        for (std::size_t i = start; i < stop; ++i)
            in_run += (bytes[i] == '\n') | ((bytes[i] == '\r') & (bytes[i + 1] != '\n'));
        count += in_run;
    }
    return count;
}

// Where `needle` first stands in window[from, end), or the window's size.
std::size_t find_in(std::string_view window, std::size_t from, std::string_view needle) {
    const void* found = memmem(window.data() + from, window.size() - from, needle.data(), needle.size());
    return found == nullptr ? window.size() : static_cast<std::size_t>(static_cast<const char*>(found) - window.data());
}

// The bytes a search looks at: blocks of the file read straight onto its end, its start
// given up once searched. Unlike a string, it does not clear the room a read will fill.
class SearchWindow {
public:
    explicit SearchWindow(std::size_t capacity)
        : bytes_(std::make_unique_for_overwrite<char[]>(capacity)), capacity_(capacity) {}
    std::string_view view() const { return {bytes_.get(), size_}; }
    void append(std::string_view more) {
        char* room = room_for(more.size());
        std::memcpy(room, more.data(), more.size());
        size_ += more.size();
    }
    // Room for `count` more bytes at the end; the bytes put there are taken by grown().
    char* room_for(std::size_t count) {
        if (size_ + count > capacity_) {
            const std::size_t capacity = std::max(size_ + count, 2 * capacity_);
            auto bytes = std::make_unique_for_overwrite<char[]>(capacity);
            std::memcpy(bytes.get(), bytes_.get(), size_);
            bytes_ = std::move(bytes);
            capacity_ = capacity;
        }
        return bytes_.get() + size_;
    }
    void grown(std::size_t count) { size_ += count; }
    void drop_front(std::size_t count) {
        std::memmove(bytes_.get(), bytes_.get() + count, size_ - count);
        size_ -= count;
    }

private:
    std::unique_ptr<char[]> bytes_;
    std::size_t capacity_;
    std::size_t size_ = 0;
};
}  // namespace

bool TextInput::skip_past_line_containing(std::string_view needle) {
    if (needle.empty() || needle.find_first_of("\r\n") != std::string_view::npos) {
        // Every line holds the empty text, no line holds a line end.
        if (needle.empty() && !at_end()) {
            read_line();
            return true;
        }
        while (!at_end()) read_line();
        return false;
    }
    if (peek() == EOF) return false;
    // The window starts at the peeked byte and takes what the buffer holds after it.
    long long base = file_offset_ - static_cast<long long>(end_ - begin_) - 1;
    constexpr std::size_t block_bytes = std::size_t{1} << 20;
    // What is kept of the window before each read stays shorter than the needle.
    SearchWindow window(block_bytes + needle.size() + (end_ - begin_) + 1);
    const char peeked = static_cast<char>(peeked_);
    window.append(std::string_view(&peeked, 1));
    window.append(std::string_view(buffer_.get() + begin_, end_ - begin_));
    begin_ = end_;
    peeked_ = nothing_peeked;
    bool file_ended = false;
    auto read_more = [&] {  // a block straight onto the end of the window
        char* room = window.room_for(block_bytes);
        ssize_t got;
        while ((got = ::read(file_.fd, room, block_bytes)) < 0)
            if (errno != EINTR) fail(error_number_for_errno(errno));
        window.grown(static_cast<std::size_t>(got));
        file_offset_ += got;
        if (got == 0) file_ended = true;
    };
    auto resume = [&](std::size_t offset) { resume_at(base + static_cast<long long>(offset)); };
    std::size_t searched = 0;  // the window before this offset holds no match
    for (;;) {
        const std::size_t match = find_in(window.view(), searched, needle);
        if (match != window.view().size()) {
            std::size_t end;
            while ((end = window.view().find_first_of("\r\n", match + needle.size())) == std::string_view::npos &&
                   !file_ended)
                read_more();
            const std::string_view bytes = window.view();
            if (end == std::string_view::npos) {  // the last line of the file, without a line end
                line_number_ += count_line_ends(bytes, 0, match);
                resume(bytes.size());
                return true;
            }
            if (bytes[end] == '\r' && end + 1 == bytes.size() && !file_ended) read_more();
            const std::string_view all = window.view();
            std::size_t after = end + 1;
            if (all[end] == '\r' && after < all.size() && all[after] == '\n') ++after;
            line_number_ += count_line_ends(all, 0, end) + 1;
            resume(after);
            return true;
        }
        const std::string_view bytes = window.view();
        if (file_ended) {
            // The window is empty when a one-byte needle let nothing be kept before the
            // last read.
            const std::size_t final_cr = !bytes.empty() && bytes.back() == '\r' ? 1 : 0;
            line_number_ += count_line_ends(bytes, 0, bytes.size() - final_cr) + final_cr;
            resume(bytes.size());
            return false;
        }
        // Keep what a match could still begin in, and a CR whose LF may follow.
        std::size_t keep_from = bytes.size() >= needle.size() ? bytes.size() - (needle.size() - 1) : 0;
        if (keep_from > 0 && bytes[keep_from - 1] == '\r') --keep_from;
        line_number_ += count_line_ends(bytes, 0, keep_from);
        window.drop_front(keep_from);
        base += static_cast<long long>(keep_from);
        searched = 0;
        read_more();
    }
}

void TextInput::skip_to_item() {
    for (;;) {
        const int c = peek();
        if (c == EOF) fail(en::input_past_end);
        if (c == ' ') {
            get();
        } else if (at_line_end(c)) {
            consume_line_end(get());
        } else {
            return;
        }
    }
}

void TextInput::finish_item() {
    while (peek() == ' ') get();
    const int c = peek();
    if (c == ',') {
        get();
    } else if (at_line_end(c)) {
        consume_line_end(get());
    }
}

float TextInput::read_number_item(std::string* text) {
    skip_to_item();
    std::string item;
    while (!is_item_end(peek())) {
        const char c = static_cast<char>(get());
        if (item.size() < kept_item_length) item.push_back(c);
    }
    finish_item();
    const float value = read_decimal(item);
    if (text != nullptr) *text = std::move(item);
    return value;
}

std::string TextInput::read_text_item() {
    skip_to_item();
    std::string item;
    if (peek() == '"') {
        get();
        // A quoted text ends at its closing quote, and at the latest with its line.
        for (int c = peek(); c != '"' && c != EOF && !at_line_end(c); c = peek()) {
            get();
            if (item.size() < kept_item_length) item.push_back(static_cast<char>(c));
        }
        if (peek() == '"') get();
    } else {
        for (int c = peek(); c != ',' && c != EOF && !at_line_end(c); c = peek()) {
            get();
            if (item.size() < kept_item_length) item.push_back(static_cast<char>(c));
        }
        while (!item.empty() && item.back() == ' ') item.pop_back();
    }
    finish_item();
    return item;
}

// ---- TextOutput ----

TextOutput::TextOutput(const DosFiles& files, std::string_view dos_name)
    : TextOutput(naming_file(dos_name,
                             [&] { return open_for_writing(files.for_writing(dos_name), O_WRONLY | O_CREAT | O_TRUNC); }),
                 dos_name) {}

TextOutput::TextOutput(Descriptor file, std::string_view dos_name)
    : file_(std::move(file)), buffer_(std::make_unique_for_overwrite<char[]>(output_buffer_bytes)), name_(dos_name) {}

TextOutput::~TextOutput() {
    try {
        close();
    } catch (const RunTimeError&) {
    }
}

TextOutput& TextOutput::operator=(TextOutput&& other) noexcept {
    if (this != &other) {
        try {
            close();
        } catch (const RunTimeError&) {
        }
        file_ = std::move(other.file_);
        buffer_ = std::move(other.buffer_);
        used_ = std::exchange(other.used_, 0);
        name_ = std::move(other.name_);
    }
    return *this;
}

void TextOutput::write_all(std::string_view bytes) {
    try {
        write_fully(file_.fd, bytes);
    } catch (RunTimeError& error) {
        // The failure is reported here, once: the file is given up with the lines it could
        // not take, so that closing it later does not report the same loss a second time.
        file_ = Descriptor{};
        buffer_.reset();
        used_ = 0;
        error.file = name_;
        throw;
    }
}

void TextOutput::write_out() {
    const std::size_t used = std::exchange(used_, 0);
    write_all(std::string_view(buffer_.get(), used));
}

void TextOutput::write_line(std::string_view text) {
    if (!is_open()) fail(en::bad_file_number);
    static constexpr std::string_view line_end = "\r\n";
    if (used_ + text.size() + line_end.size() > output_buffer_bytes) {
        write_out();
        // A line longer than the buffer goes straight to the file.
        if (text.size() + line_end.size() > output_buffer_bytes) {
            write_all(text);
            write_all(line_end);
            return;
        }
    }
    // An empty view may point nowhere, which memcpy is not to be given.
    if (!text.empty()) std::memcpy(buffer_.get() + used_, text.data(), text.size());
    std::memcpy(buffer_.get() + used_ + text.size(), line_end.data(), line_end.size());
    used_ += text.size() + line_end.size();
}

void TextOutput::write(std::string_view text) {
    if (!is_open()) fail(en::bad_file_number);
    if (used_ + text.size() > output_buffer_bytes) {
        write_out();
        // A piece longer than the buffer goes straight to the file.
        if (text.size() > output_buffer_bytes) {
            write_all(text);
            return;
        }
    }
    if (!text.empty()) std::memcpy(buffer_.get() + used_, text.data(), text.size());
    used_ += text.size();
}

void TextOutput::close() {
    if (!is_open()) return;
    write_out();
    buffer_.reset();
    // The descriptor is gone even when closing reports a failure of earlier writes.
    const int result = ::close(std::exchange(file_.fd, -1));
    if (result != 0 && errno != EINTR) throw RunTimeError{error_number_for_errno(errno), name_};
}

}  // namespace platform
