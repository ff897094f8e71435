/*
 * Turns a SavedPlay into lines of "key value" text and reads such lines back. saved_play_lines
 * writes the title, the version, the game header, the flags, and each set with its own lines, then
 * "end". SavedPlayReader is a state machine fed one line at a time through take and closed with
 * finish. It expects the title, then the version, then the header (game first, then serial, and
 * current to close it), then the body: flags before any set, set lines each followed by that set's
 * lines, then end. Any line out of place throws SaveFileDamaged with the number of the line.
 */
#include "player/save_file.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace slplay {

namespace {

constexpr std::string_view title = "STORYLOOM saved play";
constexpr std::string_view version_key = "version";
constexpr long long version = 1;
constexpr std::string_view game_key = "game";
constexpr std::string_view serial_key = "serial";
constexpr std::string_view current_key = "current";
// The index of a key is its bank: flags[0] is written as "flag" and flags[1] as "fflag".
constexpr std::array<std::string_view, 2> flag_keys = {"flag", "fflag"};
constexpr std::string_view set_key_word = "set";
constexpr std::string_view location_key = "location";
constexpr std::string_view object_key = "object";
constexpr std::string_view end_line = "end";
// The reader refuses flag numbers outside 1 to 255.
constexpr int highest_flag = 255;

std::string float_text(float value) {
    char digits[32];
    // std::to_chars with no format gives the shortest text that reads back as the same float, so a
    // value survives the trip through number_in<float>; 32 characters is more than any float
    // needs.
    const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    return std::string(digits, end);
}

std::string whole_text(long long value) { return std::to_string(value); }

template <typename Number>
std::optional<Number> number_in(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be one number: "12x", an empty text and a number that does not fit the
    // type all give nullopt.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return number;
}

// "key value": the key, and the rest after one blank.
std::pair<std::string_view, std::string_view> split_line(std::string_view line) {
    const std::size_t blank = line.find(' ');
    // A line without a blank is all key, with an empty value; only the first blank splits, so "set
    // A B" gives the value "A B".
    if (blank == std::string_view::npos) return {line, {}};
    return {line.substr(0, blank), line.substr(blank + 1)};
}

// "number value": two numbers after a key.
template <typename First, typename Second>
std::optional<std::pair<First, Second>> pair_in(std::string_view text) {
    const auto [first, second] = split_line(text);
    const auto a = number_in<First>(first);
    // Each half must be a whole number, so "1 2 3" fails: its second half "2 3" is not one number.
    const auto b = number_in<Second>(second);
    if (!a || !b) return std::nullopt;
    return std::make_pair(*a, *b);
}

}  // namespace

std::vector<std::string> saved_play_lines(const SavedPlay& play) {
    std::vector<std::string> lines{std::string(title), std::string(version_key) + " " + whole_text(version),
                                   std::string(game_key) + " " + play.game,
                                   std::string(serial_key) + " " + play.serial_name,
                                   std::string(current_key) + " " + play.current};
    // Only the flags in the maps are written, so they come out in ascending number within each
    // bank.
    for (std::size_t bank = 0; bank < play.flags.size(); ++bank)
        for (const auto& [number, value] : play.flags[bank])
            lines.push_back(std::string(flag_keys[bank]) + " " + whole_text(number) + " " + float_text(value));
    // The set line must come first, because the reader gives the serial, location and object lines
    // to the last set it has read.
    for (const SavedSet& set : play.sets) {
        lines.push_back(std::string(set_key_word) + " " + set.name);
        lines.push_back(std::string(serial_key) + " " + set.serial_name);
        lines.push_back(std::string(location_key) + " " + whole_text(set.location));
        for (const auto& [number, where] : set.objects)
            lines.push_back(std::string(object_key) + " " + whole_text(number) + " " + whole_text(where));
    }
    lines.emplace_back(end_line);
    return lines;
}

void SavedPlayReader::damaged(const std::string& text) const { throw SaveFileDamaged{line_, text}; }

void SavedPlayReader::take(const std::string& line) {
    // The line count goes up before any check, so a damaged line is reported by its own 1-based
    // number.
    ++line_;
    const auto [key, value] = split_line(line);
    switch (expecting_) {
        case Expecting::title:
            if (line != title) damaged("this is no saved play");
            expecting_ = Expecting::version;
            return;
        case Expecting::version:
            // A missing or unreadable version gives nullopt, which compares unequal to 1 and so is
            // refused like another version.
            if (key != version_key || number_in<long long>(value) != version)
                damaged("a saved play of another version of the player");
            expecting_ = Expecting::header;
            return;
        // damaged never returns, so none of these cases falls through into the next.
        case Expecting::done: damaged("a line after the end");
        case Expecting::header:
            // The game line is taken only once and only first; serial and current lines before it
            // are refused. A second serial replaces the first, and current closes the header.
            if (key == game_key && play_.game.empty()) {
                play_.game = value;
                return;
            }
            if (key == serial_key && !play_.game.empty()) {
                play_.serial_name = value;
                return;
            }
            if (key == current_key && !play_.game.empty()) {
                play_.current = value;
                expecting_ = Expecting::body;
                return;
            }
            damaged("the game is not named where it belongs");
        case Expecting::body: break;
    }
    // The whole line must be exactly "end"; after it, any further line is refused.
    if (line == end_line) {
        expecting_ = Expecting::done;
        return;
    }
    for (std::size_t bank = 0; bank < flag_keys.size(); ++bank) {
        if (key != flag_keys[bank]) continue;
        const auto flag = pair_in<int, float>(value);
        // Flags must come before the first set line and be numbered 1 to 255; a value that does
        // not read as a float is refused the same way.
        if (!flag || flag->first < 1 || flag->first > highest_flag || !play_.sets.empty()) damaged("a flag out of place or order");
        // emplace keeps the first value and reports false when the number is already there, so a
        // repeated flag is refused instead of overwriting.
        if (!play_.flags[bank].emplace(flag->first, flag->second).second) damaged("a flag given twice");
        return;
    }
    if (key == set_key_word) {
        if (value.empty()) damaged("a set without a name");
        for (const SavedSet& set : play_.sets)
            if (set.name == value) damaged("the set " + std::string(value) + " given twice");
        // A new set starts with an empty serial, location 0 and no objects until its own lines
        // arrive.
        play_.sets.push_back(SavedSet{std::string(value), {}, 0, {}});
        return;
    }
    if (play_.sets.empty()) damaged("a line that belongs to no set");
    SavedSet& set = play_.sets.back();
    // A repeated serial or location line for the same set replaces the earlier value; only objects
    // are refused when repeated.
    if (key == serial_key) {
        set.serial_name = value;
    } else if (key == location_key) {
        const auto location = number_in<long long>(value);
        if (!location) damaged("a location that is no number");
        set.location = *location;
    } else if (key == object_key) {
        const auto object = pair_in<long long, long long>(value);
        if (!object) damaged("an object line that is no pair of numbers");
        if (!set.objects.emplace(object->first, object->second).second) damaged("an object given twice");
    } else {
        damaged("a line of no known kind");
    }
}

SavedPlay SavedPlayReader::finish() {
    if (expecting_ != Expecting::done) {
        ++line_;
        damaged("the file is cut short");
    }
    // The play is moved out, leaving the reader's copy emptied.
    return std::move(play_);
}

}  // namespace slplay
