#include "compiler/game_file_set.h"

#include <optional>

#include "platform/files/fixed_width.h"
#include "platform/numbers/numbers.h"
#include "platform/run_time_error.h"

namespace sloom {

namespace {

constexpr std::string_view command_extension = ".SL1";
constexpr std::string_view location_extension = ".SL2";
constexpr std::string_view message_extension = ".SL3";
constexpr std::string_view object_extension = ".SL4";
constexpr std::string_view word_extension = ".SL5";
constexpr std::string_view header_extension = ".SL6";
constexpr std::string_view whole_set_extension = ".SL?";

// A compilation writes a hundred thousand records and more: they go to the disk in large
// pieces, and a disk that fills is reported before the header file, at the latest.
constexpr auto record_writes = platform::RecordWrites::buffered;

}  // namespace

std::string GameFileSet::name_of(std::string_view extension) const {
    return drive_prefix_ + base_name_ + std::string(extension);
}

long GameFileSet::open(const platform::DosFiles& files, std::string drive_prefix, std::string base_name) {
    files_ = &files;
    drive_prefix_ = std::move(drive_prefix);
    base_name_ = std::move(base_name);

    // An earlier set is recognised by its command file; without one nothing is deleted,
    // and whatever the other files hold stays. A deletion that fails is of no consequence.
    if (files.readable(name_of(command_extension))) {
        try {
            files.remove(name_of(whole_set_extension));
        } catch (const platform::RunTimeError&) {
        }
    }

    command_file_ = platform::TextOutput(files, name_of(command_extension));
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

void GameFileSet::write_header(const std::array<std::string, 4>& lines) {
    // The header file marks the set as finished, so it must not stand beside files that
    // the disk could not take: the records and the command file's last lines, still in
    // their buffers, go to the disk first, and a header file that cannot be written whole
    // is not left behind.
    flush_records();
    command_file_.close();
    const std::string header_name = name_of(header_extension);
    try {
        platform::TextOutput header(*files_, header_name);
        for (const std::string& line : lines) header.write_line(line);
        header.close();
    } catch (const platform::RunTimeError&) {
        try {
            files_->remove(header_name);
        } catch (const platform::RunTimeError&) {
        }
        throw;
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
    if (failure) throw *failure;
}

}  // namespace sloom
