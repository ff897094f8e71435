/*
 * Writes a text file under a temporary name and renames it over its real place only when
 * put_in_place() is called, so the place never holds a half-written file. A non-empty
 * partial_path_ marks the temporary file as pending, and every member checks it. The destructor,
 * move assignment and discard() remove a pending file.
 */
#include "platform/files/whole_text_file.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <utility>

#include "platform/files/descriptor.h"
#include "platform/run_time_error.h"

namespace platform {

WholeTextFile::WholeTextFile(const DosFiles& files, std::string_view dos_name) : files_(&files), dos_name_(dos_name) {
    naming_file(dos_name, [&] {
        std::filesystem::path partial = files.for_writing(dos_name);
        partial += partial_suffix;
        // The path is stored only after the open succeeds, so a failed open leaves nothing pending
        // for the destructor to remove.
        output_ = TextOutput(open_for_writing(partial, O_WRONLY | O_CREAT | O_TRUNC), dos_name);
        partial_path_ = std::move(partial);
    });
}

WholeTextFile::~WholeTextFile() { discard(); }

WholeTextFile::WholeTextFile(WholeTextFile&& other) noexcept
    : files_(other.files_),
      dos_name_(std::move(other.dos_name_)),
      partial_path_(std::exchange(other.partial_path_, {})),
      output_(std::move(other.output_)) {}

WholeTextFile& WholeTextFile::operator=(WholeTextFile&& other) noexcept {
    if (this != &other) {
        discard();
        files_ = other.files_;
        dos_name_ = std::move(other.dos_name_);
        partial_path_ = std::exchange(other.partial_path_, {});
        output_ = std::move(other.output_);
    }
    return *this;
}

void WholeTextFile::put_in_place() {
    if (!is_pending()) throw RunTimeError{error_numbers::bad_file_number, dos_name_};
    naming_file(dos_name_, [&] {
        // Closing first reports failed writes before the rename. On any throw partial_path_ stays
        // set, so the file is still pending and can be discarded.
        finish();
        const std::filesystem::path place = files_->for_writing(dos_name_);
        if (std::rename(partial_path_.c_str(), place.c_str()) != 0)
            throw RunTimeError{error_number_for_errno(errno)};
    });
    partial_path_.clear();
}

void WholeTextFile::discard() noexcept {
    if (!is_pending()) return;
    try {
        // Replacing the writer closes the temporary file before it is removed.
        output_ = TextOutput{};
    } catch (...) {
    }
    std::error_code ignored;
    // The error_code overload reports a failed removal there instead of throwing, which keeps this
    // noexcept.
    std::filesystem::remove(partial_path_, ignored);
    partial_path_.clear();
}

}  // namespace platform
