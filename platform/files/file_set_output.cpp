/*
 * Each file of a set is written under its place's name plus partial_suffix and listed in pending_,
 * and put_in_place checks every place before renaming any of them. add must come before
 * put_in_place. Whatever is still listed when the object ends has its partial file removed. When a
 * rename fails, the files renamed before it stay in place and the rest are removed.
 */
#include "platform/files/file_set_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

#include "platform/files/descriptor.h"
#include "platform/run_time_error.h"

namespace platform {

namespace {

[[noreturn]] void fail_with_errno() { throw RunTimeError{error_number_for_errno(errno)}; }

// An earlier file in `place` may be replaced only when this program could write it.
void require_replaceable(const std::filesystem::path& place) {
    struct stat status {};
    // lstat looks at the place itself, not at what a symbolic link there names; only a missing
    // place needs no check.
    if (::lstat(place.c_str(), &status) != 0) {
        if (errno == ENOENT) return;
        fail_with_errno();
    }
    if (S_ISDIR(status.st_mode)) throw RunTimeError{error_numbers::path_file_access_error};
    // Opened without emptying it, and without waiting on a pipe.
    open_for_writing(place, O_WRONLY | O_NONBLOCK);
}

}  // namespace

FileSetOutput::~FileSetOutput() { discard(); }

void FileSetOutput::add(std::string_view dos_name, std::string_view bytes) {
    Pending file;
    file.place = files_.for_writing(dos_name);
    file.partial = file.place;
    file.partial += partial_suffix;
    Descriptor output = open_for_writing(file.partial, O_WRONLY | O_CREAT | O_TRUNC);
    pending_.push_back(file);  // removed again should writing fail
    write_fully(output.fd, bytes);
    // EINTR from close is not taken as a failure, and exchange leaves output holding -1.
    if (::close(std::exchange(output.fd, -1)) != 0 && errno != EINTR) fail_with_errno();
}

void FileSetOutput::put_in_place() {
    // Every check runs before the first rename, so a refusal throws while no earlier file has been
    // replaced.
    for (const Pending& file : pending_) require_replaceable(file.place);
    while (!pending_.empty()) {
        const Pending& file = pending_.front();
        if (std::rename(file.partial.c_str(), file.place.c_str()) != 0) fail_with_errno();
        // Erasing after each rename keeps pending_ to the files not yet renamed, which the
        // destructor then removes.
        pending_.erase(pending_.begin());
    }
}

void FileSetOutput::discard() noexcept {
    for (const Pending& file : pending_) {
        std::error_code ignored;
        std::filesystem::remove(file.partial, ignored);
    }
    pending_.clear();
}

}  // namespace platform
