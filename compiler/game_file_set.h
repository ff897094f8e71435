#pragma once
// The compiled game file set: .SL1 command file (text), .SL2 locations (1465-byte records),
// .SL3 messages (400), .SL4 objects (24), .SL5 words (80), .SL6 header file (text).
#include <array>
#include <string>
#include <string_view>

#include "game_files/layout.h"
#include "platform/files/descriptor.h"
#include "platform/files/dos_files.h"
#include "platform/files/record_file.h"
#include "platform/files/text_files.h"
#include "platform/files/whole_text_file.h"

namespace sloom {

using game_files::location_name_width;
using game_files::location_record_length;
using game_files::location_text_width;
using game_files::location_value_width;
using game_files::message_record_length;
using game_files::object_description_width;
using game_files::object_record_length;
using game_files::object_start_width;
using game_files::word_record_length;
inline constexpr float entry_start_code = game_files::entry_start_code;

// The header file's texts when the source does not set them.
using game_files::no_graphics_indicator;
using game_files::no_message_file_line;

class GameFileSet {
public:
    // Takes the set for this compilation: the command file is locked until the set is
    // closed, so that a second compilation of the same set stops before it deletes or
    // writes anything (run-time error 55, file already open). Then deletes an earlier set
    // (its six files, when its command file exists), empties the command file and opens
    // the four record files. Returns the number of word records already present.
    long open(const platform::DosFiles& files, std::string drive_prefix, std::string base_name);
    // Closes and deletes the game's own message file; opens (or creates) the shared one.
    void use_shared_message_file(const std::string& message_file_name);

    void append_command_text(std::string_view text);   // one line, as it stands
    void append_command_number(float value);           // one line in the number form

    // Each field is cut to its width or filled with plain blanks; texts come encoded.
    void write_location(float number, std::string_view value_text, std::string_view encoded_name,
                        std::string_view encoded_text);
    void write_message(float number, std::string_view encoded_text);
    void write_object(float number, std::string_view encoded_start, std::string_view encoded_description);
    // An empty field stands for an unused slot: 20 plain blanks.
    void write_word(long number, const std::array<std::string, 4>& encoded_words);

    // Line 2 of the header file, the serial name: each begins it afresh (the last one
    // counts), and its encoded pieces are written as they come, so that a name of any
    // length needs no memory. The header file is written under a temporary name from here on.
    void begin_serial_name();
    void add_to_serial_name(std::string_view encoded);

    // Finishes the header file under its temporary name: line 2 the serial name, or
    // "-*--@!*(" when none was given or it was empty; line 3 and line 4 as given. The
    // records and the command file go to the disk first, so a set the disk could not take
    // gets no header file.
    void finish_header(std::string_view message_file_line, char graphics_indicator);
    // Renames the finished header file into place: the set is marked finished.
    void put_header_in_place();

    // Writes the records still held in memory (the files keep them until there are a few
    // MiB, or until this, write_header or close); run-time error 61 when the disk is full.
    void flush_records();

    bool is_open() const { return command_file_.is_open(); }
    void close();  // every file of the set; an unfinished header file is removed
    // What an abandoned compilation leaves: its records on the disk as far as they fit, no
    // header file. The files stay open until close().
    void abandon() noexcept;

private:
    std::string name_of(std::string_view extension) const;  // drive prefix + base name + extension
    platform::Descriptor lock_command_file(bool earlier_set);
    void delete_earlier_set() const;

    const platform::DosFiles* files_ = nullptr;
    std::string drive_prefix_;
    std::string base_name_;
    platform::TextOutput command_file_;
    platform::RecordFile location_file_;
    platform::RecordFile message_file_;
    platform::RecordFile object_file_;
    platform::RecordFile word_file_;
    platform::WholeTextFile header_file_;
    std::size_t serial_name_length_ = 0;
    platform::Descriptor set_lock_;  // the command file's lock, held while the set is open
    std::string record_;  // the record being put together, kept for the next one
};

}  // namespace sloom
