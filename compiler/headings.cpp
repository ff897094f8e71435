/*
 * Turns a heading line into a Heading: heading_text reduces a line already cut to six characters
 * to its two-letter form when the third character is a blank, and heading_for looks that text up
 * in a fixed table, comparing each entry's full form and then its two-letter form.
 */
#include "compiler/headings.h"

#include <array>

namespace sloom {

namespace {

constexpr std::size_t short_form_length = 2;

struct HeadingForm {
    std::string_view full;
    std::string_view two_letter;  // empty: none (">M" belongs to the messages)
    Heading heading;
};

// In the order in which they are compared.
constexpr std::array<HeadingForm, 12> heading_forms{{
    {">COMND", ">C", Heading::command_entry},
    {">LOCAT", ">L", Heading::location},
    {">MESSG", ">M", Heading::message},
    {">OBJEC", ">O", Heading::object},
    {">REMAR", ">R", Heading::remarks},
    {">WORDS", ">W", Heading::word_group},
    {">INCLU", ">I", Heading::include},
    {">ENDIN", ">E", Heading::end_of_include},
    {">SERNM", ">S", Heading::serial_name},
    {">VIDEO", ">V", Heading::graphics_indicator},
    {">MSGFL", "", Heading::message_file_name},
    {">DONE!", ">D", Heading::end_of_source},
}};

}  // namespace

// An empty line counts too, since 0 is below 2; so do "M" and " >LOCAT".
bool is_filler_line(std::string_view line) { return line.size() < short_form_length || line.front() == ' '; }

std::string heading_text(std::string_view cut_line) {
    // ">L    " gives ">L"; ">LOCAT" stays whole; ">LX" stays as it is and matches no heading.
    if (cut_line.size() > short_form_length && cut_line[short_form_length] == ' ')
        return std::string(cut_line.substr(0, short_form_length));
    return std::string(cut_line);
}

std::optional<Heading> heading_for(std::string_view text) {
    for (const HeadingForm& form : heading_forms) {
        // Without the empty check, an empty heading text would match the empty two-letter form of
        // >MSGFL.
        if (text == form.full || (!form.two_letter.empty() && text == form.two_letter)) return form.heading;
    }
    return std::nullopt;
}

}  // namespace sloom
