/*
 * Record numbers become byte offsets in offset_of, and each record is either written at once
 * through write_at or kept in a RecordWriteBuffer that flush drains through write_at. read looks
 * in the buffer first, so records not yet on disk are seen, and otherwise preads the disk. The
 * destructor and move-assignment flush quietly before closing, while close reports a flush failure
 * before a close failure.
 */
#include "platform/files/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>

#include "platform/files/descriptor.h"
#include "platform/files/fixed_width.h"
#include "platform/numbers/numbers.h"
#include "platform/run_time_error.h"

namespace platform {

namespace en = error_numbers;

namespace {


// A buffered file writes its records once they hold this many bytes: large enough that
// system calls cost little, small enough that memory stays small whatever the file's size.
constexpr std::size_t buffer_limit_bytes = std::size_t{1} << 19;

[[noreturn]] void fail(int number) { throw RunTimeError{number}; }

}  // namespace

RecordFile::RecordFile(const DosFiles& files, std::string_view dos_name, int record_length, RecordWrites writes)
    : length_(record_length), name_(dos_name) {
    // Checked before opening, so a bad length creates no file.
    if (record_length < 1) fail(en::illegal_function_call);
    // release hands over the raw descriptor, which this class then closes itself in close, the
    // destructor or move-assignment.
    fd_ = naming_file(dos_name, [&] { return open_for_writing(files.for_writing(dos_name), O_RDWR | O_CREAT); })
              .release();
    if (writes == RecordWrites::buffered)
        buffer_ = std::make_unique<RecordWriteBuffer>(static_cast<std::size_t>(record_length), buffer_limit_bytes);
}

RecordFile::~RecordFile() {
    flush_quietly();
    if (fd_ >= 0) ::close(fd_);
}

// The moved-from object keeps fd -1 and no buffer, so its destructor neither flushes nor closes.
RecordFile::RecordFile(RecordFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      length_(std::exchange(other.length_, 0)),
      buffer_(std::move(other.buffer_)),
      name_(std::move(other.name_)) {}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
    if (this != &other) {
        // This object's own buffered records go to its own descriptor before that descriptor is
        // replaced.
        flush_quietly();
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        length_ = std::exchange(other.length_, 0);
        buffer_ = std::move(other.buffer_);
        name_ = std::move(other.name_);
    }
    return *this;
}

void RecordFile::flush() {
    if (fd_ < 0 || !buffer_ || buffer_->empty()) return;
    buffer_->drain([this](long long offset, std::string_view bytes) { write_at(offset, bytes); });
}

void RecordFile::flush_quietly() noexcept {
    try {
        flush();
    } catch (...) {
    }
}

void RecordFile::close() {
    if (fd_ < 0) return;
    std::optional<RunTimeError> failure;
    try {
        flush();
    } catch (const RunTimeError& error) {
        // Kept so that the descriptor is still closed; a flush failure is thrown in place of any
        // close failure.
        failure = error;
    }
    buffer_.reset();
    // The descriptor is gone even when close reports a failure of earlier writes.
    const int result = ::close(std::exchange(fd_, -1));
    if (failure) throw *failure;
    if (result != 0 && errno != EINTR) throw RunTimeError{error_number_for_errno(errno), name_};
}

std::uintmax_t RecordFile::size_bytes() const {
    if (fd_ < 0) fail(en::bad_file_number);
    struct stat info {};
    if (::fstat(fd_, &info) != 0) throw RunTimeError{error_number_for_errno(errno), name_};
    const auto on_disk = static_cast<std::uintmax_t>(info.st_size);
    if (!buffer_) return on_disk;
    // Buffered records may lie past the disk's end: with length 10, 50 bytes on disk and record 8
    // buffered, the size is 80.
    return std::max(on_disk, static_cast<std::uintmax_t>(buffer_->end()));
}

long long RecordFile::offset_of(float record_number) const {
    if (fd_ < 0) fail(en::bad_file_number);
    const long long number = whole_in_range(record_number, 1, highest_record_number, 0);
    if (number < 1) fail(en::bad_record_number);
    // Record 3 of length 10 starts at 20; with highest_record_number and an int length the product
    // stays far inside long long.
    return (number - 1) * length_;
}

void RecordFile::write(float record_number, std::string_view bytes) {
    const long long offset = offset_of(record_number);
    if (buffer_) {
        buffer_->add(offset, bytes);
        // size_bytes counts rewritten records again, so writing one record over and over still
        // flushes at the limit.
        if (buffer_->size_bytes() >= buffer_limit_bytes) flush();
        return;
    }
    std::string record;
    // Only write-through pads here; the buffered path pads in add.
    append_fixed_width(record, bytes, static_cast<std::size_t>(length_));
    write_at(offset, record);
}

void RecordFile::write_at(long long offset, std::string_view record) {
    naming_file(name_, [&] { write_fully(fd_, record, offset); });
}

std::string RecordFile::read(float record_number) const {
    const long long offset = offset_of(record_number);
    if (buffer_) {
        // A held record is already padded to length_, so this copies exactly one record.
        if (const char* held = buffer_->find(offset)) return std::string(held, static_cast<std::size_t>(length_));
    }
    std::string record(static_cast<std::size_t>(length_), '\0');

    std::size_t done = 0;
    while (done < record.size()) {
        const ssize_t got =
            ::pread(fd_, record.data() + done, record.size() - done, static_cast<off_t>(offset + done));
        // An interrupted read is retried, and a short one continues at the advanced offset.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) fail(error_number_for_errno(errno));
        if (got == 0) break;  // the end of the file: the rest stays NUL
        done += static_cast<std::size_t>(got);
    }
    return record;
}

}  // namespace platform
