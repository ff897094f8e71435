#include "platform/files/descriptor.h"

#include <unistd.h>

#include <cerrno>

#include "platform/files/dos_files.h"
#include "platform/run_time_error.h"

namespace platform {

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
    if (this != &other) {
        if (fd >= 0) ::close(fd);
        fd = std::exchange(other.fd, -1);
    }
    return *this;
}

Descriptor::~Descriptor() {
    if (fd >= 0) ::close(fd);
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
        if (offset) *offset += written;
    }
}

}  // namespace platform
