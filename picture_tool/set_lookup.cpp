/*
 * Finds the picture set a request names and loads it, turning each reason it cannot into a refused
 * ToolFailure whose sentence names the files at fault. mode_to_read settles the mode from the
 * modes present, or else from the files each mode lacks. Errors from load_picture_set are reworded
 * with the file's name and, for known error numbers, what the number means for that kind of file.
 */
#include "picture_tool/set_lookup.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/run_time_error.h"

namespace slpic {

namespace {

// The order in which the last fallback of mode_to_read looks for a partly present set.
constexpr std::array<pictures::PictureMode, 3> all_modes{pictures::PictureMode::ega, pictures::PictureMode::cga,
                                                         pictures::PictureMode::character};

std::string mode_name(pictures::PictureMode mode) {
    switch (mode) {
        case pictures::PictureMode::ega: return "EGA picture (mode E)";
        case pictures::PictureMode::cga: return "CGA picture (mode C)";
        case pictures::PictureMode::character: break;
    }
    return "character picture (mode M)";
}

std::string mode_option_text(pictures::PictureMode mode) { return std::string("--mode=") + pictures::mode_letter(mode); }

// joined({"A", "B", "C"}, " and ") gives "A, B and C"; one name stands alone and none gives an
// empty text.
std::string joined(const std::vector<std::string>& names, std::string_view last_joint) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += i + 1 == names.size() ? last_joint : std::string_view(", ");
        text += names[i];
    }
    return text;
}

std::vector<std::string> missing_files(const platform::DosFiles& files, std::string_view name, pictures::PictureMode mode) {
    std::vector<std::string> missing;
    for (const std::string& file : picture_files(name, mode))
        if (!files.exists(file)) missing.push_back(file);
    return missing;
}

// Why no set of `mode` is there: the files it lacks.
[[noreturn]] void refuse_missing(const ToolState& state, pictures::PictureMode mode) {
    const std::string& name = state.request.picture_name;
    const std::vector<std::string> missing = missing_files(state.pc.files, name, mode);
    // One missing file takes "is", more take "are".
    throw ToolFailure{tool_status::refused, "no " + mode_name(mode) + " " + name + ": " + joined(missing, " and ") +
                                                (missing.size() == 1 ? " is" : " are") + " not there"};
}

pictures::PictureMode mode_to_read(const ToolState& state) {
    const std::string& name = state.request.picture_name;
    const auto& files = state.pc.files;
    const auto present = pictures::modes_present(files, name);
    // A mode asked for must be among those present, or the refusal lists the files it lacks.
    if (state.request.mode) {
        if (std::find(present.begin(), present.end(), *state.request.mode) == present.end())
            refuse_missing(state, *state.request.mode);
        return *state.request.mode;
    }
    // With no mode asked, a single present mode is taken and several are refused, offering a
    // --mode option for each.
    if (present.size() == 1) return present.front();
    if (present.size() > 1) {
        std::vector<std::string> choices;
        for (const auto mode : present) choices.push_back(mode_option_text(mode));
        throw ToolFailure{tool_status::refused,
                          name + " has pictures of several modes: choose one with " + joined(choices, " or ")};
    }
    // A set of one mode that lacks some of its files says which.
    for (const auto mode : all_modes)
        if (missing_files(files, name, mode).size() < picture_files(name, mode).size()) refuse_missing(state, mode);
    // Reached only when no mode has even one of its files.
    throw ToolFailure{tool_status::refused, "no picture set " + name + ": no file " +
                                                pictures::picture_file_name(name, pictures::cga_image_extension) + " to " +
                                                pictures::picture_file_name(name, pictures::character_picture_extension)};
}

// Compares the name's end with the extension ignoring letter case; a name shorter than the
// extension never matches.
bool has_extension(std::string_view file, std::string_view extension) {
    if (file.size() < extension.size()) return false;
    const std::string_view end = file.substr(file.size() - extension.size());
    return std::equal(end.begin(), end.end(), extension.begin(), [](char a, char b) {
        return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
    });
}

// What a refusal of a picture file's reader means for that file.
std::string_view picture_trouble(const platform::RunTimeError& error) {
    namespace en = platform::error_numbers;
    // One error number means different things for a palette, a character picture and other files,
    // so the error's file picks the wording.
    const bool palette = has_extension(error.file, pictures::palette_extension);
    const bool characters = has_extension(error.file, pictures::character_picture_extension);
    switch (error.number) {
        case en::bad_file_mode: return "it is no memory image";
        case en::illegal_function_call:
            return palette ? "a colour value is not a whole number from 0 to 63"
                           : "it announces more bytes than video memory holds";
        case en::input_past_end: return characters ? "it holds fewer than 13 rows" : "it ends early";
        // Other numbers add nothing to the standard error text.
        default: return {};
    }
}

}  // namespace

// An EGA set is its plane files and then its palette, CGA and character sets one file each;
// missing-file messages list them in this order.
std::vector<std::string> picture_files(std::string_view name, pictures::PictureMode mode) {
    std::vector<std::string> names;
    switch (mode) {
        case pictures::PictureMode::ega:
            for (const auto extension : pictures::ega_plane_extensions) names.push_back(pictures::picture_file_name(name, extension));
            names.push_back(pictures::picture_file_name(name, pictures::palette_extension));
            break;
        case pictures::PictureMode::cga: names.push_back(pictures::picture_file_name(name, pictures::cga_image_extension)); break;
        case pictures::PictureMode::character:
            names.push_back(pictures::picture_file_name(name, pictures::character_picture_extension));
            break;
    }
    return names;
}

std::string file_failure_text(const platform::RunTimeError& error, std::string_view file) {
    // The error's own file name wins; `file` names it only when the error carries none. The result
    // reads like "NAME: error N: text".
    const std::string_view named = error.file.empty() ? file : std::string_view(error.file);
    return std::string(named) + ": error " + std::to_string(error.number) + ": " +
           std::string(platform::error_text(error.number));
}

pictures::PictureSet find_picture_set(const ToolState& state) {
    const std::string& name = state.request.picture_name;
    try {
        // mode_to_read's ToolFailures pass through this catch untouched; only RunTimeErrors are
        // reworded.
        const pictures::PictureMode mode = mode_to_read(state);
        return pictures::load_picture_set(state.pc.files, name, mode);
    } catch (const platform::RunTimeError& error) {
        const std::string_view trouble = picture_trouble(error);
        // The trouble is added after a colon only when picture_trouble knows one.
        throw ToolFailure{tool_status::refused, file_failure_text(error, name) +
                                                    (trouble.empty() ? "" : ": " + std::string(trouble))};
    }
}

}  // namespace slpic
