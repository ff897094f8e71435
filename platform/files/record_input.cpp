/*
 * The file is opened once and its size taken then; read clips the asked records to that size and
 * preads them at their offset.
 */
#include "platform/files/record_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/run_time_error.h"

namespace platform {

RecordInput::RecordInput(const DosFiles& files, std::string_view dos_name, int record_length)
    : length_(record_length), name_(dos_name) {
    // The length check runs inside naming_file too, so that failure is reported for this file like
    // a failed open.
    naming_file(dos_name, [&] {
        if (record_length < 1) throw RunTimeError{error_numbers::illegal_function_call};
        const std::filesystem::path path = files.existing(dos_name);
        file_ = open_plain_file(path, &size_bytes_);
    });
}

long long RecordInput::record_count() const { return length_ > 0 ? size_bytes_ / length_ : 0; }

std::string RecordInput::read(long long first, long long count) const {
    if (file_.fd < 0 || first < 1 || count < 1) return {};
    // Past the end of the file nothing is read, so no offset beyond it is ever formed.
    const long long whole_records_before = size_bytes_ / length_;
    // With 25 bytes and length 10 there are 2 whole records: first 4 reads nothing, first 3 gives
    // offset 20, wanted 10, available 5, so the cut record comes back short.
    if (first - 1 > whole_records_before) return {};
    const long long offset = (first - 1) * length_;
    const long long wanted = std::min(count, whole_records_before - (first - 1) + 1) * length_;
    const long long available = std::min(wanted, size_bytes_ - offset);
    if (available <= 0) return {};
    std::string bytes(static_cast<std::size_t>(available), '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t read = ::pread(file_.fd, bytes.data() + got, bytes.size() - got, offset + static_cast<long long>(got));
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) throw RunTimeError{error_number_for_errno(errno), name_};
        if (read == 0) break;
        got += static_cast<std::size_t>(read);
    }
    // Shortened when the file ends before the size taken at open.
    bytes.resize(got);
    return bytes;
}

}  // namespace platform
