/*
 * Turns slpic's command-line arguments into a ToolRequest. Options are recognised wherever they
 * stand and everything else is gathered as words, the first of which names the command. Once that
 * command is known, options that do not go with it are refused and the word count is checked for
 * it. The mistakes found here are thrown as UsageError with a message for the user. asks_to_show
 * reads the raw argv only far enough to tell whether the command is show.
 */
#include "picture_tool/command_line.h"

#include <charconv>
#include <optional>

namespace slpic {

namespace {

struct CommandName {
    std::string_view name;
    Command command;
};
constexpr CommandName command_names[] = {
    {"export", Command::export_png},
    {"import", Command::import_png},
    {"show", Command::show},
};

// A linear search with exact comparison, so case matters: "Export" is an unknown command.
std::optional<Command> command_named(std::string_view name) {
    for (const CommandName& entry : command_names)
        if (entry.name == name) return entry.command;
    return std::nullopt;
}

// Only a one-character value is tried, so "EGA" or an empty value reaches the usage error; which
// letters are accepted is left to pictures::mode_of_letter.
pictures::PictureMode mode_from(std::string_view value) {
    if (value.size() == 1) {
        if (const auto mode = pictures::mode_of_letter(value[0])) return *mode;
    }
    throw UsageError("--mode takes E (EGA), C (CGA) or M (characters)");
}

int scale_from(std::string_view value) {
    int scale = 0;
    // from_chars must use up the whole value: "3x" stops short of the end, and a number too large
    // for int sets an error, so both are refused, as is "0" by the range check.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), scale);
    if (value.empty() || error != std::errc() || end != value.data() + value.size() || scale < 1 || scale > largest_scale)
        throw UsageError("--scale takes a whole number from 1 to " + std::to_string(largest_scale));
    return scale;
}

// An option that means nothing to the command given is a mistake worth saying, not one to pass over.
void refuse_unless(bool allowed, std::string_view option, std::string_view command) {
    if (!allowed) throw UsageError(std::string(option) + " does not go with " + std::string(command));
}

}  // namespace

ToolRequest parse_command_line(const std::vector<std::string>& arguments) {
    ToolRequest request;
    std::vector<std::string> words;
    // These flags are checked only after the loop, once the command word is known, because options
    // may come before or after it.
    bool crop = false, aspect = false, dither = false, scaled = false, output = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument.starts_with(mode_option)) {
            request.mode = mode_from(argument.substr(mode_option.size()));
        } else if (argument == crop_option) {
            crop = true;
        } else if (argument == aspect_option) {
            aspect = true;
        } else if (argument == dither_option) {
            dither = true;
        } else if (argument == force_option) {
            request.force = true;
        } else if (argument.starts_with(scale_option)) {
            request.scale = scale_from(argument.substr(scale_option.size()));
            scaled = true;
        } else if (argument == output_option) {
            // The next argument is taken as the file name even when it begins with "-"; the ++i
            // keeps it from being read as a word.
            if (i + 1 == arguments.size() || arguments[i + 1].empty()) throw UsageError("-o takes the name of a PNG file");
            request.png_path = arguments[++i];
            output = true;
        } else if (argument.starts_with("-") && argument.size() > 1) {
            throw UsageError("unknown option " + std::string(argument));
        } else {
            words.emplace_back(argument);
        }
    }
    if (words.empty()) throw UsageError("say what to do: export, import or show");
    const auto command = command_named(words.front());
    if (!command) throw UsageError("unknown command " + words.front() + ": export, import or show");
    request.command = *command;
    const std::string_view name = words.front();
    const bool exporting = request.command == Command::export_png;
    // Only export takes crop, aspect, scale and -o, only import takes dither, and force is refused
    // with show alone.
    refuse_unless(exporting || !crop, crop_option, name);
    refuse_unless(exporting || !aspect, aspect_option, name);
    refuse_unless(exporting || !scaled, scale_option, name);
    refuse_unless(exporting || !output, output_option, name);
    refuse_unless(request.command == Command::import_png || !dither, dither_option, name);
    refuse_unless(request.command != Command::show || !request.force, force_option, name);
    if (dither) request.dithering = Dithering::floyd_steinberg;
    request.crop = crop;
    request.aspect = aspect;

    if (request.command == Command::import_png) {
        // Import names a PNG file and a set (three words with the command); export and show name
        // only the set, export's PNG coming from -o.
        if (words.size() != 3) throw UsageError("import takes a PNG file and the picture set's name");
        if (!request.mode) throw UsageError("import needs the mode of the picture set: --mode=E, --mode=C or --mode=M");
        request.png_path = words[1];
        request.picture_name = words[2];
    } else {
        if (words.size() != 2) throw UsageError(std::string(name) + " takes the picture set's name alone");
        request.picture_name = words[1];
    }
    if (request.picture_name.empty()) throw UsageError("the picture set's name is empty");
    return request;
}

bool asks_to_show(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == output_option) {
            ++i;
            continue;
        }
        if (argument.starts_with("-") && argument.size() > 1) continue;
        return argument == "show";
    }
    return false;
}

}  // namespace slpic
