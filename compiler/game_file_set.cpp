#include "compiler/game_file_set.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "platform/files/fixed_width.h"
#include "platform/numbers/numbers.h"
#include "platform/run_time_error.h"

namespace sloom {

namespace {

using game_files::command_extension;
using game_files::header_extension;
using game_files::location_extension;
using game_files::message_extension;
using game_files::object_extension;
using game_files::word_extension;
// Deleting an earlier set deletes these and nothing else that happens to share its name.
constexpr std::string_view earlier_set_extensions[] = {location_extension, message_extension, object_extension,
                                                       word_extension, header_extension};

using game_files::header_first_line;
using game_files::no_serial_name;

// A compilation writes a hundred thousand records and more: they go to the disk in large
// pieces, and a disk that fills is reported before the header file, at the latest.
constexpr auto record_writes = platform::RecordWrites::buffered;

}  // namespace

std::string GameFileSet::name_of(std::string_view extension) const {
    return drive_prefix_ + base_name_ + std::string(extension);
}

platform::Descriptor GameFileSet::lock_command_file(bool earlier_set) {
    namespace en = platform::error_numbers;
    const std::string name = name_of(command_extension);
    return platform::naming_file(name, [&] {
        const std::filesystem::path path = files_->for_writing(name);
        // Opened without emptying it: another compilation may be writing it.
        platform::Descriptor file;
        try {
            file = platform::open_for_writing(path, O_WRONLY | O_CREAT);
        } catch (const platform::RunTimeError& error) {
            // An earlier command file that may not be written goes with its set, as it
            // always did; a new one takes its place.
            if (!earlier_set || error.number != en::permission_denied) throw;
            if (::unlink(path.c_str()) != 0) throw platform::RunTimeError{platform::error_number_for_errno(errno)};
            file = platform::open_for_writing(path, O_WRONLY | O_CREAT);
        }
        if (::flock(file.fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK) throw platform::RunTimeError{en::file_already_open};
            throw platform::RunTimeError{platform::error_number_for_errno(errno)};
        }
        if (::ftruncate(file.fd, 0) != 0) throw platform::RunTimeError{platform::error_number_for_errno(errno)};
        return file;
    });
}

void GameFileSet::delete_earlier_set() const {
    for (std::string_view extension : earlier_set_extensions) {
        try {
            files_->remove(name_of(extension));
        } catch (const platform::RunTimeError&) {
        }
    }
}

long GameFileSet::open(const platform::DosFiles& files, std::string drive_prefix, std::string base_name) {
    files_ = &files;
    drive_prefix_ = std::move(drive_prefix);
    base_name_ = std::move(base_name);
    header_file_ = platform::WholeTextFile{};
    serial_name_length_ = 0;

    // An earlier set is recognised by its command file; without one nothing is deleted,
    // and whatever the other files hold stays.
    const bool earlier_set = files.readable(name_of(command_extension));
    // The command file keeps its place (it is emptied, not made anew), so that the lock on
    // it holds for the name; a copy of its descriptor keeps the lock until the set is closed.
    platform::Descriptor command = lock_command_file(earlier_set);
    if (earlier_set) delete_earlier_set();
    set_lock_ = platform::Descriptor(::dup(command.fd));
    if (set_lock_.fd < 0) throw platform::RunTimeError{platform::error_number_for_errno(errno), name_of(command_extension)};

    command_file_ = platform::TextOutput(std::move(command), name_of(command_extension));
    object_file_ = platform::RecordFile(files, name_of(object_extension), object_record_length, record_writes);
    word_file_ = platform::RecordFile(files, name_of(word_extension), word_record_length, record_writes);
    location_file_ =
        platform::RecordFile(files, name_of(location_extension), location_record_length, record_writes);
    message_file_ = platform::RecordFile(files, name_of(message_extension), message_record_length, record_writes);
    return static_cast<long>(word_file_.size_bytes() / word_record_length);
}

void GameFileSet::use_shared_message_file(const std::string& message_file_name) {
    message_file_.close();
    // Messages written to the game's own file so far go with it.
    files_->remove(name_of(message_extension));
    message_file_ = platform::RecordFile(*files_, drive_prefix_ + message_file_name + std::string(message_extension),
                                         message_record_length, record_writes);
}

void GameFileSet::append_command_text(std::string_view text) { command_file_.write_line(text); }

void GameFileSet::append_command_number(float value) { command_file_.write_line(platform::number_form(value)); }

void GameFileSet::write_location(float number, std::string_view value_text, std::string_view encoded_name,
                                 std::string_view encoded_text) {
    record_.clear();
    platform::append_fixed_width(record_, value_text, location_value_width);
    platform::append_fixed_width(record_, encoded_name, location_name_width);
    // The record file fills the rest of a record with blanks itself.
    record_.append(encoded_text.substr(0, location_text_width));
    location_file_.write(number, record_);
}

void GameFileSet::write_message(float number, std::string_view encoded_text) {
    message_file_.write(number, encoded_text);
}

void GameFileSet::write_object(float number, std::string_view encoded_start, std::string_view encoded_description) {
    record_.clear();
    platform::append_fixed_width(record_, encoded_start, object_start_width);
    platform::append_fixed_width(record_, encoded_description, object_description_width);
    object_file_.write(number, record_);
}

void GameFileSet::write_word(long number, const std::array<std::string, 4>& encoded_words) {
    constexpr std::size_t word_field_width = word_record_length / 4;
    record_.clear();
    for (const std::string& word : encoded_words) platform::append_fixed_width(record_, word, word_field_width);
    word_file_.write(static_cast<float>(number), record_);
}

void GameFileSet::flush_records() {
    // Every file is flushed even when one of them reports a failure; the first is passed on.
    std::optional<platform::RunTimeError> failure;
    for (platform::RecordFile* file : {&location_file_, &message_file_, &object_file_, &word_file_}) {
        try {
            file->flush();
        } catch (const platform::RunTimeError& error) {
            if (!failure) failure = error;
        }
    }
    if (failure) throw *failure;
}

void GameFileSet::begin_serial_name() {
    // The earlier name's file goes first: the new one takes the same temporary name.
    header_file_.discard();
    header_file_ = platform::WholeTextFile(*files_, name_of(header_extension));
    header_file_.write_line(header_first_line);
    serial_name_length_ = 0;
}

void GameFileSet::add_to_serial_name(std::string_view encoded) {
    header_file_.write(encoded);
    serial_name_length_ += encoded.size();
}

void GameFileSet::finish_header(std::string_view message_file_line, char graphics_indicator) {
    // The header file marks the set as finished, so it must not stand beside files that
    // the disk could not take: the records and the command file's last lines, still in
    // their buffers, go to the disk first.
    flush_records();
    command_file_.close();
    if (!header_file_.is_pending() || serial_name_length_ == 0) {
        begin_serial_name();
        header_file_.write(no_serial_name);
    }
    header_file_.write_line({});
    header_file_.write_line(message_file_line);
    header_file_.write_line(std::string_view(&graphics_indicator, 1));
    header_file_.finish();
}

void GameFileSet::put_header_in_place() { header_file_.put_in_place(); }

void GameFileSet::abandon() noexcept {
    header_file_.discard();
    try {
        flush_records();
    } catch (const platform::RunTimeError&) {
    }
}

void GameFileSet::close() {
    // Every file is closed even when one of them reports a failure; the first is passed on.
    std::optional<platform::RunTimeError> failure;
    auto closing = [&failure](auto& file) {
        try {
            file.close();
        } catch (const platform::RunTimeError& error) {
            if (!failure) failure = error;
        }
    };
    closing(command_file_);
    closing(location_file_);
    closing(message_file_);
    closing(object_file_);
    closing(word_file_);
    header_file_.discard();
    set_lock_ = platform::Descriptor{};
    if (failure) throw *failure;
}

}  // namespace sloom
