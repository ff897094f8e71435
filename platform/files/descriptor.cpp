/*
 * Opens, owns and writes files by descriptor: both openers turn open(2) failures into run-time
 * errors, Descriptor closes what it holds when replaced or destroyed, and write_fully loops until
 * every byte is out.
 */
#include "platform/files/descriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files/dos_files.h"
#include "platform/run_time_error.h"

namespace platform {

Descriptor open_plain_file(const std::filesystem::path& path, long long* size_bytes) {
    // Opening without waiting keeps a FIFO with no writer from blocking here; the check after
    // fstat then refuses it.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.fd < 0) throw RunTimeError{error_number_for_errno(errno)};
    struct stat status {};
    if (::fstat(file.fd, &status) != 0) throw RunTimeError{error_number_for_errno(errno)};
    if (!S_ISREG(status.st_mode)) throw RunTimeError{error_numbers::path_file_access_error};
    if (size_bytes != nullptr) *size_bytes = static_cast<long long>(status.st_size);
    return file;
}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
    // Self-assignment is skipped so the descriptor is not closed while still held.
    if (this != &other) {
        if (fd >= 0) ::close(fd);
        fd = std::exchange(other.fd, -1);
    }
    return *this;
}

Descriptor::~Descriptor() {
    if (fd >= 0) ::close(fd);
}

Descriptor open_for_writing(const std::filesystem::path& path, int flags) {
    constexpr mode_t new_file_mode = 0666;
    Descriptor file(::open(path.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, new_file_mode));
    if (file.fd >= 0) return file;
    // O_NOFOLLOW fails with ELOOP on a link in the file's place, reported as 75 instead of the
    // path-not-found ELOOP otherwise maps to.
    if (errno == ELOOP) throw RunTimeError{error_numbers::path_file_access_error};
    throw RunTimeError{error_number_for_errno(errno)};
}

void write_fully(int fd, std::string_view bytes, std::optional<long long> offset) {
    while (!bytes.empty()) {
        const ssize_t written = offset ? ::pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(*offset))
                                       : ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) throw RunTimeError{error_number_for_errno(errno)};
        // Writing nothing at all means there is no room left.
        if (written == 0) throw RunTimeError{error_numbers::disk_full};
        bytes.remove_prefix(static_cast<std::size_t>(written));
        // A partial pwrite resumes where it stopped: 10 bytes at offset 100 with 4 written
        // continue as 6 bytes at 104.
        if (offset) *offset += written;
    }
}

}  // namespace platform
