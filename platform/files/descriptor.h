#pragma once
// Open files by their descriptors: owned, closed when they go, and written whole.
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

namespace platform {

// An open file, closed when it goes.
struct Descriptor {
    int fd = -1;
    Descriptor() = default;
    explicit Descriptor(int fd_) : fd(fd_) {}
    Descriptor(Descriptor&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept;
    ~Descriptor();
    int release() { return std::exchange(fd, -1); }  // the caller closes it
};

// Opens `path` (a path from DosFiles::for_writing) for writing with the open(2) `flags`
// given (O_WRONLY or O_RDWR, O_CREAT, O_TRUNC, O_EXCL...): a new file gets mode 0666 less
// the umask. A symbolic link in the file's place is never followed, whether it leads to a
// file or nowhere: 75 (path/file access error). Other failures throw their RunTimeError.
Descriptor open_for_writing(const std::filesystem::path& path, int flags);

// Opens the plain file at `path` for reading (its size in bytes into `size_bytes` if given). The open does
// not wait, so that a pipe or device given as a name cannot hang the program; anything but
// a plain file is refused with 75 (path/file access error). Other failures throw their
// RunTimeError.
Descriptor open_plain_file(const std::filesystem::path& path, long long* size_bytes = nullptr);

// Writes all of `bytes` at byte `offset` of the file, or at its current position when no
// offset is given. Throws RunTimeError: the error of a failed write, 61 (disk full) when
// the file takes nothing more.
void write_fully(int fd, std::string_view bytes, std::optional<long long> offset = std::nullopt);

}  // namespace platform
