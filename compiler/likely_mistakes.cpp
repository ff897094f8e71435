#include "compiler/likely_mistakes.h"

#include <optional>
#include <string>

#include "compiler/compile_dialog.h"
#include "compiler/compile_state.h"
#include "compiler/game_file_set.h"
#include "compiler/keyword_table.h"
#include "compiler/reporter.h"
#include "compiler/source_reader.h"
#include "platform/numbers/numbers.h"
#include "platform/files/record_file.h"

namespace sloom {

namespace {

// No adventure needs a record file this large; a number that makes one is a slip of the
// keyboard, and the file takes that room on the disk (or in every copy of the game).
constexpr long long large_file_bytes = 10LL * 1024 * 1024;
constexpr long long bytes_per_megabyte = 1024 * 1024;

struct RecordNames {
    std::string_view name;
    std::string_view plural;
    std::string_view file;
    long long record_length;
};

// In the order of NumberedRecord.
constexpr std::array<RecordNames, numbered_record_kinds> record_names{{
    {"location", "locations", "the location file (.SL2)", location_record_length},
    {"message", "messages", "the message file (.SL3)", message_record_length},
    {"object", "objects", "the object file (.SL4)", object_record_length},
}};
constexpr std::array<RecurringMistake, numbered_record_kinds> written_again{
    RecurringMistake::location_written_again, RecurringMistake::message_written_again,
    RecurringMistake::object_written_again};

// Text after the "<" that ends a rule is a comment, as after any closing line.
constexpr std::string_view rule_end = "<";
constexpr std::string_view indentation = " \t";

constexpr std::string_view no_more_told = " (more like this are not told)";

void tell(CompileState& state, const SourcePlace& place, const std::string& text) {
    state.reporter.likely_mistake(place, text);
}

// A recurring mistake, told no more than times_told times, the last of them saying so;
// its text is made only when it is told.
template <class Text>
void tell(CompileState& state, RecurringMistake mistake, const SourcePlace& place, Text text) {
    int& told = state.compilation.mistakes.told[static_cast<std::size_t>(mistake)];
    if (told == times_told) return;
    ++told;
    tell(state, place, told == times_told ? text() + std::string(no_more_told) : text());
}

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// A keyword with more on its line than the keyword itself: the rest never reaches the
// command file.
void check_keyword_line(CompileState& state, std::string_view line, const Keyword& keyword) {
    if (keyword.text == rule_end || line.size() == keyword.text.size()) return;
    const std::string_view rest = line.substr(keyword.text.size());
    const auto operand_start = rest.find_first_not_of(' ');
    if (operand_start == std::string_view::npos) return;  // blanks alone: nothing is lost
    const std::string_view name = keyword.text;
    if (operand_start > 0) {
        tell(state, RecurringMistake::operand_on_keyword_line, current_place(state), [&] {
            return quoted(line) + " is read as the keyword " + std::string(name) + " alone, and " +
                   quoted(rest.substr(operand_start)) + " after it is lost: put each operand on a line of its own";
        });
    } else {
        tell(state, RecurringMistake::operand_begins_with_keyword, current_place(state), [&] {
            return quoted(line) + " is read as the keyword " + std::string(name) +
                   " and the rest of the line is lost: a body line that begins with a keyword is that keyword, "
                   "so an operand must not begin with one";
        });
    }
}

// A line that would be a keyword but for the blanks or tabs in front of it (a source
// indented with tabs, then converted): it is written as an operand.
void check_indented_line(CompileState& state, std::string_view line) {
    if (line.empty() || indentation.find(line.front()) == std::string_view::npos) return;
    const auto start = line.find_first_not_of(indentation);
    if (start == std::string_view::npos) return;
    const Keyword* hidden = find_keyword(line.substr(start));
    if (hidden == nullptr) return;
    tell(state, RecurringMistake::indented_keyword, current_place(state), [&] {
        return quoted(line) + " begins with a " + (line.front() == '\t' ? "tab" : "blank") + ", so the keyword " +
               std::string(hidden->text) +
               " in it is not recognised and the line is written as it stands: body lines begin in the first column";
    });
}

std::uint32_t file_number(MistakeWatch& watch, const std::string& name) {
    const auto [entry, added] = watch.file_numbers.try_emplace(name, static_cast<std::uint32_t>(watch.file_names.size()));
    if (added) watch.file_names.push_back(name);
    return entry->second;
}

// Notes that `record` is written at `place`. When it was written before: where that was,
// or a null pointer for a record above the placed ones, whose places are not kept.
std::optional<const MistakeWatch::FirstWrite*> note_written(MistakeWatch& watch, MistakeWatch::Written& written,
                                                           long long record, const SourcePlace& place) {
    if (record <= MistakeWatch::placed_records) {
        const auto index = static_cast<std::size_t>(record - 1);
        if (written.placed.size() <= index) written.placed.resize(index + 1);
        MistakeWatch::FirstWrite& first = written.placed[index];
        if (first.written) return &first;
        first = {place.line, file_number(watch, place.file_name), true};
        return std::nullopt;
    }
    const auto index = static_cast<std::size_t>(record - MistakeWatch::placed_records - 1);
    if (written.above.size() <= index) written.above.resize(index + 1);
    if (written.above[index]) return nullptr;
    written.above[index] = true;
    return std::nullopt;
}

}  // namespace

void check_body_line(CompileState& state, std::string_view line, const Keyword* keyword) {
    if (keyword != nullptr)
        check_keyword_line(state, line, *keyword);
    else
        check_indented_line(state, line);
}

void check_record_number(CompileState& state, NumberedRecord kind, float number) {
    const long long record = platform::whole_in_range(number, 1, platform::highest_record_number, 0);
    if (record == 0) return;  // the write fails with a run-time error of its own
    Compilation& compilation = state.compilation;
    MistakeWatch& watch = compilation.mistakes;
    const auto index = static_cast<std::size_t>(kind);
    const RecordNames& names = record_names[index];
    const SourcePlace& place = compilation.section.number_place;
    const std::string_view name = names.name;

    if (kind == NumberedRecord::message && !compilation.message_file_name) ++watch.own_file_messages;

    if (const auto first = note_written(watch, watch.written[index], record, place)) {
        tell(state, written_again[index], place, [&] {
            const MistakeWatch::FirstWrite* at = *first;
            const std::string earlier =
                at == nullptr ? "an earlier one"
                              : "the one at " + place_text({watch.file_names[at->file], at->line});
            return std::string(name) + " " + std::to_string(record) + " is written again here and replaces " +
                   earlier + ": give each " + std::string(name) + " a number of its own";
        });
    }

    const long long file_bytes = record * names.record_length;
    if (file_bytes > large_file_bytes && !watch.large_file_told[index]) {
        watch.large_file_told[index] = true;
        tell(state, place,
             std::string(name) + " number " + std::to_string(record) + " makes " + std::string(names.file) + " " +
                 std::to_string(file_bytes / bytes_per_megabyte) + " MB long: number the " +
                 std::string(names.plural) + " from 1 upward without large gaps");
    }
}

void check_message_file_switch(CompileState& state) {
    Compilation& compilation = state.compilation;
    MistakeWatch& watch = compilation.mistakes;
    if (!compilation.message_file_name && watch.own_file_messages > 0) {
        tell(state, compilation.section.heading,
             "this >MSGFL comes after " +
                 (watch.own_file_messages == 1 ? std::string("1 message, which is")
                                               : std::to_string(watch.own_file_messages) + " messages, which are") +
                 " lost with the game's own message file (.SL3): put >MSGFL before the first message");
    }
    // From here on the messages go to another file, where numbers start afresh.
    watch.own_file_messages = 0;
    watch.written[static_cast<std::size_t>(NumberedRecord::message)] = {};
}

void check_command_lines_total(CompileState& state) {
    if (state.compilation.command_entry_count == 0) return;  // the command file is empty
    const long total = command_lines_total(state);
    if (total < command_lines_limit) return;
    tell(state, current_place(state),
         "the >COMND lines total " + std::to_string(total) + ", and a game holds fewer than " +
             std::to_string(command_lines_limit) +
             ": make the command entries shorter, or split the game into parts joined by LINK");
}

}  // namespace sloom
