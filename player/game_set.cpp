/*
 * Loads a compiled game file set from its files on a DOS drive into a GameSet. load_game_set reads
 * the header first, then opens the command, word, object, location and message files. The words,
 * objects and command entries are read whole, while the location and message files stay open so
 * GameSet::location and GameSet::message can read single records during play. Each fault found
 * becomes a Problem added to the caller's list; a missing or bad header or an unopenable command
 * file ends loading with nothing, while the other failures still return a set, leaving the caller
 * to judge it by the problems added.
 */
#include "player/game_set.h"

#include <cctype>

#include "game_files/layout.h"
#include "platform/files/text_files.h"
#include "platform/numbers/numbers.h"
#include "platform/run_time_error.h"
#include "player/records.h"

namespace slplay {

namespace gf = game_files;

namespace {

// The longest header line kept: a serial name may be of any length.
constexpr std::size_t kept_header_line = 4096;

// Problems about a whole file carry no line number, column or line text, hence the zeros and the
// empty string.
Problem file_problem(const std::string& file, std::string text) { return Problem{file, 0, 0, "", std::move(text)}; }

std::string failure_text(const platform::RunTimeError& error) {
    return "cannot be read: " + std::string(platform::error_text(error.number)) + " (error " +
           std::to_string(error.number) + ")";
}

// Opens a record file; a failure is a problem, and the file stays closed.
platform::RecordInput open_records(const platform::DosFiles& files, const std::string& name, int length,
                                   Problems& problems) {
    try {
        // A failure returns a default-constructed input instead of stopping, so one load reports
        // every unreadable record file at once.
        return platform::RecordInput(files, name, length);
    } catch (const platform::RunTimeError& error) {
        problems.push_back(file_problem(name, failure_text(error)));
        return {};
    }
}

std::optional<Header> read_header(const platform::DosFiles& files, const std::string& name, Problems& problems) {
    std::vector<std::string> lines;
    try {
        if (!files.exists(name)) {
            problems.push_back(file_problem(name, "the header file is missing: the set did not finish compiling "
                                                  "(compile its source again)"));
            return std::nullopt;
        }
        platform::TextInput input(files, name);
        std::string line;
        // At most header_line_count lines are read, fewer when the file ends early;
        // kept_header_line is passed as read_line's length for each line.
        while (lines.size() < static_cast<std::size_t>(gf::header_line_count) && !input.at_end()) {
            input.read_line(line, kept_header_line);
            lines.push_back(line);
        }
    } catch (const platform::RunTimeError& error) {
        problems.push_back(file_problem(name, failure_text(error)));
        return std::nullopt;
    }
    // The first-line test comes before the length test, so a short file that is no header at all
    // is reported as the wrong kind of file, not as one cut short.
    if (lines.empty() || lines.front() != gf::header_first_line) {
        problems.push_back(file_problem(name, "this is no header file of a compiled game file set (its first line is not " +
                                                  std::string(gf::header_first_line) + ")"));
        return std::nullopt;
    }
    if (lines.size() < static_cast<std::size_t>(gf::header_line_count)) {
        problems.push_back(file_problem(name, "the header file is cut short: it has " + std::to_string(lines.size()) +
                                                  " of its " + std::to_string(gf::header_line_count) + " lines"));
        return std::nullopt;
    }
    Header header;
    // The raw second line is compared with no_serial_name before any decoding, so the marker is
    // recognised in its stored form and leaves serial_name empty.
    if (lines[1] != gf::no_serial_name) header.serial_name = decode(lines[1]);
    // A set without a shared message file has a plain blank here, which is no encoded name.
    if (!without_trailing_blanks(lines[2]).empty()) header.message_file = std::string(without_trailing_blanks(decode(lines[2])));
    // An empty fourth line keeps the default indicator 'N'.
    if (!lines[3].empty()) header.graphics_indicator = lines[3].front();
    return header;
}

void read_objects(GameSet& set, const platform::RecordInput& file, Problems& problems) {
    for_each_written(file, [&](long long number, std::string_view record) {
        // Each record holds a start field of object_start_width bytes followed by the description
        // field; the start is decoded and must open with decimal digits.
        const std::string start = decode(record.substr(0, gf::object_start_width));
        const std::size_t digits = platform::decimal_length(start);
        // An object whose start field has no digits is reported and left out of objects, so reset
        // never gives it a location and it is never shown.
        if (digits == 0) {
            problems.push_back(Problem{file.name(), 0, 0, "",
                                       "object " + std::to_string(number) + " has no start location (its field reads \"" +
                                           std::string(without_trailing_blanks(start)) + "\")"});
            return;
        }
        ObjectRecord object;
        object.start = platform::whole_in_range(platform::read_decimal(start), -9999, 9999, 0);
        object.description = without_trailing_blanks(decode(record.substr(gf::object_start_width, gf::object_description_width)));
        set.objects.emplace(number, std::move(object));
    });
}

}  // namespace

std::string GameSet::file_name(std::string_view extension) const { return place + name + std::string(extension); }

std::optional<Location> GameSet::location(long long number) const {
    // The record is read from the open file on each call; nothing is cached, so every SHOW reads
    // it again.
    const std::string record = location_file.read(number);
    if (!written(record, gf::location_record_length)) return std::nullopt;
    const std::string_view bytes = record;
    Location found;
    // The record holds a value field, then the name, then the description text; the name is taken
    // from just past the value field.
    found.name = without_trailing_blanks(decode(bytes.substr(gf::location_value_width, gf::location_name_width)));
    found.description = text_lines(bytes.substr(gf::location_value_width + gf::location_name_width, gf::location_text_width));
    return found;
}

std::optional<std::vector<std::string>> GameSet::message(long long number) const {
    const std::string record = message_file.read(number);
    if (!written(record, gf::message_record_length)) return std::nullopt;
    return text_lines(record);
}

// The cut falls after the last colon or slash of either kind: "B:CAVE" gives "B:" and "CAVE",
// "B:\GAMES\CAVE" gives "B:\GAMES\" and "CAVE", and a bare "CAVE" gives an empty place.
std::pair<std::string, std::string> split_set_name(std::string_view dos_name) {
    const std::size_t cut = dos_name.find_last_of(":\\/");
    if (cut == std::string_view::npos) return {"", std::string(dos_name)};
    return {std::string(dos_name.substr(0, cut + 1)), std::string(dos_name.substr(cut + 1))};
}

std::unique_ptr<GameSet> load_game_set(const platform::DosFiles& files, const std::string& place,
                                       const std::string& name, Problems& problems) {
    auto set = std::make_unique<GameSet>();
    set->place = place;
    set->name = name;
    // The header is read first because it names the shared message file, and a failed header stops
    // the load before any other file is opened.
    const std::optional<Header> header = read_header(files, set->file_name(gf::header_extension), problems);
    if (!header) return nullptr;
    set->header = *header;

    const std::string command_file = set->file_name(gf::command_extension);
    platform::TextInput commands;
    try {
        // Without the command file there are no rules, so its failure ends loading with nothing,
        // unlike the record files below.
        commands = platform::TextInput(files, command_file);
    } catch (const platform::RunTimeError& error) {
        problems.push_back(file_problem(command_file, failure_text(error)));
        return nullptr;
    }

    const platform::RecordInput word_file = open_records(files, set->file_name(gf::word_extension), gf::word_record_length, problems);
    const platform::RecordInput object_file =
        open_records(files, set->file_name(gf::object_extension), gf::object_record_length, problems);
    set->location_file = open_records(files, set->file_name(gf::location_extension), gf::location_record_length, problems);
    // When the header names a shared message file, messages come from the place plus that name and
    // the message extension instead of the set's own name; for a set at "B:" naming "COMMON", that
    // is "B:COMMON" with the extension.
    const std::string message_file = set->header.message_file.empty() ? set->file_name(gf::message_extension)
                                                                      : place + set->header.message_file +
                                                                            std::string(gf::message_extension);
    set->message_file = open_records(files, message_file, gf::message_record_length, problems);
    // Reading words, objects and commands can throw; the problem names the file the error gives,
    // or the command file when it gives none, and the partly filled set is still returned.
    try {
        set->words = WordGroups(word_file);
        read_objects(*set, object_file, problems);
        // An empty objects map alone cannot tell a set without objects from one whose object file
        // failed; this flag tells them apart.
        set->objects_known = object_file.is_open();
        // The command entries are read after the words, since read_command_file takes set->words.
        set->entries = read_command_file(commands, set->words, problems);
    } catch (const platform::RunTimeError& error) {
        problems.push_back(file_problem(error.file.empty() ? command_file : error.file, failure_text(error)));
    }
    // reset puts every set's play at location 1, so checking it here reports at load what would
    // otherwise stop the play on entry; the check is skipped when the location file failed, which
    // is already reported.
    if (set->location_file.is_open() && !set->location(1))
        problems.push_back(file_problem(set->location_file.name(), "location 1, where play in the set begins, was never written"));
    return set;
}

}  // namespace slplay
