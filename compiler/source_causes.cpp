/*
 * Maps a run-time error met while compiling onto a place and explanation in the source, for batch
 * builds that report such errors as source errors. A fixed rule table pairs an error number and
 * the compilation's current step with where the cause stands (the section heading, the record
 * number or the last line) and a function building the text. source_cause scans the rules in order
 * and takes the first one that matches both error number and step; no match means the failure is
 * not counted as the source's.
 */
#include "compiler/source_causes.h"

#include <string_view>

#include "compiler/compile_state.h"
#include "compiler/source_reader.h"
#include "platform/files/record_file.h"
#include "platform/run_time_error.h"

namespace sloom {

namespace {

namespace en = platform::error_numbers;

// Where the cause of an error stands.
enum class Cause {
    heading,  // the heading of the section being read
    number,   // the number of the location, message or object being read
    line,     // the line read last
};

// One entry of the table; text is called only once the rule has matched, so it may read the state
// of that moment.
struct CauseRule {
    int error_number;
    Step step;
    Cause cause;
    std::string (*text)(const CompileState& state);
};

// A number as the source wrote it, shortened when it runs on.
constexpr std::size_t shown_number_length = 20;
// E.g. a 25-character number text is shown as its first 20 characters followed by "...".
std::string number_as_written(const CompileState& state) {
    const std::string& text = state.compilation.section.number_text;
    if (text.size() <= shown_number_length) return text;
    return text.substr(0, shown_number_length) + "...";
}

// E.g. kind "object" gives "object number 0.5 is no record number: give a whole number from 1 to "
// and the highest record number.
std::string no_record_number(const CompileState& state, std::string_view kind) {
    return std::string(kind) + " number " + number_as_written(state) + " is no record number: give a whole number from 1 to " +
           std::to_string(platform::highest_record_number);
}

std::string ends_after(std::string_view heading, std::string_view missing) {
    return "the source ends right after this " + std::string(heading) + " heading: " + std::string(missing) +
           " is missing";
}

std::string ends_inside(std::string_view heading, std::string_view needed) {
    return "the source ends inside this " + std::string(heading) + " section: " + std::string(needed);
}

// Each rule: the run-time error, the step of the compilation that met it, where its
// cause stands and what it is.
const CauseRule rules[] = {
    {en::input_past_end, Step::word_group, Cause::heading,
     [](const CompileState&) { return ends_inside(">WORDS", "its closing < line is missing"); }},
    {en::input_past_end, Step::command_entry, Cause::heading,
     [](const CompileState&) { return ends_after(">COMND", "the verb-noun line"); }},
    {en::input_past_end, Step::command_body, Cause::heading,
     [](const CompileState&) {
         // The body of a command entry ends at the next heading, so running out of input here
         // means no heading followed the last entry.
         return std::string("the source ends inside this command entry, which runs up to the next heading: "
                            "put >DONE! after the last entry (and a name after LINK)");
     }},
    {en::input_past_end, Step::location, Cause::heading,
     [](const CompileState&) {
         return ends_inside(">LOCAT", "a location needs its number, its name, its description and a closing < line");
     }},
    {en::input_past_end, Step::message, Cause::heading,
     [](const CompileState&) {
         return ends_inside(">MESSG", "a message needs its number, its lines and a closing < line");
     }},
    {en::input_past_end, Step::message_file_name, Cause::heading,
     [](const CompileState&) { return ends_after(">MSGFL", "the message file name"); }},
    {en::input_past_end, Step::object, Cause::heading,
     [](const CompileState&) {
         return ends_inside(">OBJEC", "an object needs its number, its start location and its description");
     }},
    {en::input_past_end, Step::remarks, Cause::heading,
     [](const CompileState&) { return ends_inside(">REMAR", "its closing < line is missing"); }},
    {en::input_past_end, Step::serial_name, Cause::heading,
     [](const CompileState&) { return ends_after(">SERNM", "the serial name line"); }},
    {en::input_past_end, Step::graphics_indicator, Cause::heading,
     [](const CompileState&) { return ends_after(">VIDEO", "the E or C after it"); }},
    {en::input_past_end, Step::including, Cause::heading,
     [](const CompileState&) { return ends_after(">INCLU", "the include file name"); }},
    {en::input_past_end, Step::ending_include, Cause::heading,
     [](const CompileState& state) {
         // The include name searched for is shown between double quotes in the message.
         return "this >ENDIN goes back to " + state.compilation.source_name + " after its first line that holds \"" +
                state.source.include_name +
                "\", and none does: name every include file in the main source file, not in another include file";
     }},
    {en::bad_record_number, Step::location, Cause::number,
     [](const CompileState& state) { return no_record_number(state, "location"); }},
    {en::bad_record_number, Step::message, Cause::number,
     [](const CompileState& state) { return no_record_number(state, "message"); }},
    {en::bad_record_number, Step::object, Cause::number,
     [](const CompileState& state) { return no_record_number(state, "object"); }},
};

// The heading and number places are those recorded by note_section_heading and
// read_section_number_item while the section was read.
SourcePlace place_of(const CompileState& state, Cause cause) {
    switch (cause) {
        case Cause::heading: return state.compilation.section.heading;
        case Cause::number: return state.compilation.section.number_place;
        case Cause::line: break;
    }
    // Cause::line takes the place of the line read last.
    return current_place(state);
}

}  // namespace

std::optional<SourceCause> source_cause(const CompileState& state, int error_number) {
    for (const CauseRule& rule : rules) {
        // The first rule that matches both error number and step is taken.
        if (rule.error_number == error_number && rule.step == state.step)
            return SourceCause{place_of(state, rule.cause), rule.text(state)};
    }
    return std::nullopt;
}

}  // namespace sloom
