#include "tabconv/conversion.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/numbers/numbers.h"
#include "platform/run_time_error.h"
#include "platform/files/text_files.h"

namespace tabconv {

namespace {

constexpr char tab = '\t';
constexpr long long most_blanks = 255;

char drive_of(std::string_view dos_name) {
    if (dos_name.size() >= 2 && dos_name[1] == ':')
        return static_cast<char>(std::toupper(static_cast<unsigned char>(dos_name[0])));
    return platform::current_drive;
}

// A name that finds no file is not the temporary file; opening it reports why.
bool is_temporary_file(const platform::DosFiles& files, std::string_view dos_name) {
    try {
        std::error_code error;
        return std::filesystem::equivalent(files.existing(dos_name), files.existing(temporary_file_name), error);
    } catch (const platform::RunTimeError&) {
        return false;
    }
}

}  // namespace

std::string expand_tabs(std::string_view line, long long blanks_per_tab) {
    std::string output;
    output.reserve(line.size());
    for (char c : line) {
        if (c != tab) {
            output += c;
            continue;
        }
        if (blanks_per_tab < 0 || blanks_per_tab > most_blanks)
            throw platform::RunTimeError{platform::error_numbers::illegal_function_call};
        output.append(static_cast<std::size_t>(blanks_per_tab), ' ');
    }
    return output;
}

namespace {

// A piece of a line taken at a time: a line of any length is converted in bounded memory.
constexpr std::size_t piece_bytes = std::size_t{1} << 16;

void convert(platform::Pc& pc, platform::TextInput& source, platform::TextOutput& converted,
             long long blanks_per_tab) {
    std::string piece;
    while (!source.at_end()) {
        // Each piece is shown before it is converted, the line's end with its last piece.
        bool line_ended = false;
        while (!line_ended) {
            line_ended = source.read_line_piece(piece, piece_bytes);
            pc.console.print(piece);
            if (line_ended) pc.console.print_line();
            converted.write(expand_tabs(piece, blanks_per_tab));
        }
        converted.write_line({});
    }
}

}  // namespace

void write_converted_text(platform::Pc& pc, TabConverterState& state) {
    // Creating the temporary file would empty a source of that very name before it is read.
    if (is_temporary_file(pc.files, state.file_name))
        throw platform::RunTimeError{platform::error_numbers::file_already_open};
    // The temporary file comes first, as it always did; it goes again when the source
    // cannot be converted (a missing source, a full disk, a bad tab width).
    platform::TextOutput converted(pc.files, temporary_file_name);
    try {
        platform::TextInput source(pc.files, state.file_name);
        // Rounded once: the value only ever counts blanks. A width no count can have becomes
        // -1, which fails at the first tab as a negative width does.
        const long long blanks_per_tab = platform::whole_in_range(state.tab_width, 0, most_blanks, -1);
        convert(pc, source, converted, blanks_per_tab);
        source.close();
        converted.close();
    } catch (const platform::RunTimeError&) {
        // The source is untouched: a partly written temporary file is of no use to anyone.
        converted = platform::TextOutput{};
        try {
            pc.files.remove(temporary_file_name);
        } catch (const platform::RunTimeError&) {
        }
        throw;
    }
    state.conversion_written = true;
}

// The source is never removed before the converted text stands under its name: the
// temporary file is renamed over the source in one step (a rename within one file
// system replaces its target atomically), so at every moment the source's name holds
// either the old text or the whole new one, and when the rename fails both files are
// as they were. The two must be on the same drive, as a rename on the PC requires;
// when the source is on another drive the rename is refused with 74 and the converted
// text stays in the temporary file, which the error screen then names.
void replace_source(platform::Pc& pc, const TabConverterState& state) {
    const std::filesystem::path converted = pc.files.existing(temporary_file_name);
    pc.files.existing(state.file_name);
    // The converted text takes the source's name in its folder, which must not lie
    // behind a symbolic link; a source that is itself a link is replaced, not followed.
    const std::filesystem::path source = pc.files.for_writing(state.file_name);
    if (pc.files.drive_folder(drive_of(state.file_name)) != pc.files.drive_folder(drive_of(temporary_file_name)))
        throw platform::RunTimeError{platform::error_numbers::rename_across_disks};
    std::error_code error;
    // The converted file takes over the source's permissions; failing that changes nothing
    // that matters, so it is not reported.
    const std::filesystem::file_status source_status = std::filesystem::status(source, error);
    if (!error) std::filesystem::permissions(converted, source_status.permissions(), error);
    error.clear();
    std::filesystem::rename(converted, source, error);
    if (error) throw platform::RunTimeError{platform::error_number_for_errno(error.value())};
}

}  // namespace tabconv
