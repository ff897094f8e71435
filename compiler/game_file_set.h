#pragma once
// The compiled game file set: .SL1 command file (text), .SL2 locations (1465-byte records),
// .SL3 messages (400), .SL4 objects (24), .SL5 words (80), .SL6 header file (text).
#include <array>
#include <string>
#include <string_view>

#include "platform/files/dos_files.h"
#include "platform/files/record_file.h"
#include "platform/files/text_files.h"

namespace sloom {

inline constexpr int location_record_length = 1465;
inline constexpr int location_value_width = 5;
inline constexpr int location_name_width = 20;
inline constexpr int location_text_width = 1440;
inline constexpr int message_record_length = 400;
inline constexpr int object_record_length = 24;
inline constexpr int object_start_width = 4;
inline constexpr int object_description_width = 20;
inline constexpr int word_record_length = 80;
inline constexpr float entry_start_code = 501;

class GameFileSet {
public:
    // Deletes an earlier set (when its command file exists), creates the command file,
    // opens the four record files. Returns the number of word records already present.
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

    // The four header lines, all ready: the file is only created once nothing can fail
    // in forming them, so a half-written header never marks a set as finished.
    void write_header(const std::array<std::string, 4>& lines);

    // Writes the records still held in memory (the files keep them until there are a few
    // MiB, or until this, write_header or close); run-time error 61 when the disk is full.
    void flush_records();

    bool is_open() const { return command_file_.is_open(); }
    void close();  // every file of the set

private:
    std::string name_of(std::string_view extension) const;  // drive prefix + base name + extension

    const platform::DosFiles* files_ = nullptr;
    std::string drive_prefix_;
    std::string base_name_;
    platform::TextOutput command_file_;
    platform::RecordFile location_file_;
    platform::RecordFile message_file_;
    platform::RecordFile object_file_;
    platform::RecordFile word_file_;
    std::string record_;  // the record being put together, kept for the next one
};

}  // namespace sloom
