/*
 * Describes steps of command entries and finds the references they make to things that are not
 * there. step_text writes a step as its keyword followed by its operands and any name.
 * step_problem places a problem at the set's command file, the step's line and its entry, and
 * stop_at throws that problem as a GameFileError. The operand helpers turn float operands into
 * record, whole or flag numbers, and missing_reference uses them to find a message, location,
 * object or flag a step names but the set lacks.
 */
#include "player/steps.h"

#include "platform/files/record_file.h"
#include "platform/numbers/numbers.h"
#include "player/play_state.h"

namespace slplay {

namespace {

// Beyond any location a game can reach or compare with.
constexpr long long largest_whole = 1LL << 40;

std::string never_written(std::string_view what, long long number, const std::string& file) {
    return std::string(what) + " " + std::to_string(number) + " was never written in " + file;
}

}  // namespace

std::string number_text(float value) { return (value < 0 ? "-" : "") + platform::shortest_digits(value); }

std::string step_text(const Step& step) {
    std::string text(keyword_name(step.code));
    const std::optional<Meaning> meaning = meaning_of(static_cast<int>(step.code));
    if (!meaning) return text;
    // The operand kind sets how many numbers are shown; only the name_line and link_name kinds add
    // the step's name.
    for (int i = 0; i < number_count(meaning->operands); ++i) text += " " + number_text(step.numbers[static_cast<std::size_t>(i)]);
    if (meaning->operands == Operands::name_line || meaning->operands == Operands::link_name) text += " " + step.name;
    return text;
}

Problem step_problem(const StepPlace& place, const std::string& text) {
    // The problem's text starts with the step as written, so a problem reads as the step followed
    // by what is wrong with it.
    return Problem{place.set.file_name(game_files::command_extension), place.step.line, place.entry.number,
                   entry_words(place.entry, place.set.words), step_text(place.step) + ": " + text};
}

// The GameFileError is thrown with more left false.
void stop_at(const StepPlace& place, const std::string& text) { throw GameFileError{step_problem(place, text)}; }

long long record_number(float operand) {
    // 0 is passed as the last argument; flag_number uses the same argument and treats a result of
    // 0 as no flag.
    return platform::whole_in_range(operand, 1, platform::highest_record_number, 0);
}

long long whole(float operand) {
    // The last argument follows the operand's sign: -2^40 for a negative operand, 2^40 otherwise.
    return platform::whole_in_range(operand, -largest_whole, largest_whole, operand < 0 ? -largest_whole : largest_whole);
}

std::optional<int> flag_number(float operand) {
    const long long number = platform::whole_in_range(operand, 1, flag_count, 0);
    if (number == 0) return std::nullopt;
    return static_cast<int>(number);
}

// Returns nullopt when the step's first operand refers to something that exists, or when the kind
// of thing it names cannot be checked; otherwise returns the text of the problem.
std::optional<std::string> missing_reference(const GameSet& set, const Step& step) {
    const float first = step.numbers[0];
    switch (step.code) {
        case Code::print:
            // A message file that is not open means messages are not checked; the text shows
            // whole(first) rather than the record number used in the lookup.
            if (!set.message_file.is_open() || set.message(record_number(first))) return std::nullopt;
            return never_written("message", whole(first), set.message_file_name());
        case Code::go_to:
            if (!set.location_file.is_open() || set.location(record_number(first))) return std::nullopt;
            return never_written("location", whole(first), set.location_file.name());
        case Code::exist:
        case Code::gone:
        case Code::present:
        case Code::notexist:
        case Code::drop:
        case Code::obj:
            // When objects_known is false, object references are not checked at all.
            if (!set.objects_known || set.objects.contains(record_number(first))) return std::nullopt;
            return never_written("object", whole(first), set.file_name(game_files::object_extension));
        case Code::flag_equal:
        case Code::flag_unequal:
        case Code::flag_above:
        case Code::flag_below:
        case Code::fflag_equal:
        case Code::fflag_unequal:
        case Code::fflag_above:
        case Code::fflag_below:
        case Code::flagset:
        case Code::flagadd:
        case Code::fflagadd:
        case Code::fflagdec:
        case Code::randset:
            if (flag_number(first)) return std::nullopt;
            // The operand is shown with number_text, so a flag operand that is not whole, such as
            // 2.5, appears in the problem as it is.
            return "there is no flag " + number_text(first) + ": flags are numbered 1 to " + std::to_string(flag_count);
        default:
            // Steps of any other kind refer to nothing this function checks.
            return std::nullopt;
    }
}

}  // namespace slplay
