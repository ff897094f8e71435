#pragma once
// One compiled game file set, read for play: its header, its command entries, its objects
// and words whole, and its locations and messages as they are asked for.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/dos_files.h"
#include "platform/files/record_input.h"
#include "player/command_file.h"
#include "player/problems.h"
#include "player/word_groups.h"

namespace slplay {

struct Header {
    std::string serial_name;   // decoded; empty when the source gave none
    std::string message_file;  // the shared message file's name, decoded; empty for none
    char graphics_indicator = 'N';
};

struct ObjectRecord {
    long long start = 0;  // -1 carried, 0 nowhere, otherwise a location
    std::string description;
};

struct Location {
    std::string name;
    std::vector<std::string> description;
};

struct GameSet {
    std::string place;  // the drive and folders the set's files are on ("B:")
    std::string name;   // the set's name as LINK and the command line give it ("CAVE")
    Header header;
    std::vector<Entry> entries;
    std::map<long long, ObjectRecord> objects;  // the written ones, by number
    bool objects_known = false;                 // the object file could be read
    WordGroups words;
    platform::RecordInput location_file;
    platform::RecordInput message_file;

    // place + name + extension: "B:CAVE.SL2".
    std::string file_name(std::string_view extension) const;
    // The record's text, or nothing when it was never written (or its file could not be
    // opened, which loading reports).
    std::optional<Location> location(long long number) const;
    std::optional<std::vector<std::string>> message(long long number) const;
    // The name of the file messages come from (the shared one, when the header names one).
    const std::string& message_file_name() const { return message_file.name(); }
};

// Reads the set `name` at `place`. Every problem found is added to `problems`. Nothing
// comes back when the set cannot be read at all: its header file or its command file is
// missing or unreadable, or the header file is no header file.
std::unique_ptr<GameSet> load_game_set(const platform::DosFiles& files, const std::string& place,
                                       const std::string& name, Problems& problems);

// "B:CAVE" -> place "B:" and name "CAVE"; a DOS name's folders belong to the place.
std::pair<std::string, std::string> split_set_name(std::string_view dos_name);

}  // namespace slplay
