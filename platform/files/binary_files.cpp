/*
 * Resolves a DOS name through DosFiles, opens it as a plain file and reads its first bytes.
 */
#include "platform/files/binary_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files/descriptor.h"
#include "platform/run_time_error.h"

namespace platform {

std::string read_file_start(const DosFiles& files, std::string_view dos_name, std::size_t limit) {
    const std::filesystem::path path = files.existing(dos_name);
    const Descriptor file = open_plain_file(path);

    std::string bytes(limit, '\0');
    std::size_t got = 0;
    while (got < limit) {
        const ssize_t read = ::read(file.fd, bytes.data() + got, limit - got);
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) throw RunTimeError{error_number_for_errno(errno)};
        if (read == 0) break;
        got += static_cast<std::size_t>(read);
    }
    // A file shorter than `limit` ends the loop on a zero read, so the buffer shrinks to what
    // arrived: a limit of 4000 and a 1200-byte file give 1200 bytes.
    bytes.resize(got);
    return bytes;
}

}  // namespace platform
