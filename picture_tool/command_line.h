#pragma once
// slpic's command line:
//   slpic export NAME [-o FILE.png] [--mode=E|C|M] [--crop] [--scale=N] [--aspect] [--force]
//   slpic import FILE.png NAME --mode=E|C|M [--dither] [--force]
//   slpic show NAME [--mode=E|C|M]
// The launcher takes the platform options away first; what is left comes here.
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "picture_tool/tool_state.h"

namespace slpic {

inline constexpr std::string_view usage_text =
    "usage: slpic export NAME [-o FILE.png] [--mode=E|C|M] [--crop] [--scale=N] [--aspect] [--force]\n"
    "       slpic import FILE.png NAME --mode=E|C|M [--dither] [--force]\n"
    "       slpic show NAME [--mode=E|C|M] [OPTION...]\n";
inline constexpr std::string_view usage_details =
    "\nTurns the picture set NAME (NAME.GR0 to NAME.GR6, as the editor saves it) into a PNG\n"
    "picture and back, and shows it.\n"
    "\n"
    "  export                 write a PNG of the whole screen as the editor shows the set\n"
    "                         after a retrieve (NAME.png in the current directory unless\n"
    "                         -o names the file)\n"
    "  import                 make the picture set NAME from a PNG picture of any kind,\n"
    "                         fitted into the drawing area with its shape kept\n"
    "  show                   show the set on the PC's screen until a key is pressed\n"
    "  --mode=E|C|M           the set's mode: E (EGA, NAME.GR1-.GR5), C (CGA, NAME.GR0),\n"
    "                         M (characters, NAME.GR6); needed by import, and by export\n"
    "                         and show when NAME has sets of several modes\n"
    "  -o FILE.png            export: the PNG file to write\n"
    "  --crop                 export: the drawing area only (inside the frame)\n"
    "  --scale=N              export: every pixel N x N pixels (1 to 8)\n"
    "  --aspect               export: square pixels in the 4:3 shape of a monitor\n"
    "  --dither               import: Floyd-Steinberg dithering instead of nearest colours\n"
    "  --force                replace an existing PNG (export) or picture set (import)\n"
    "  Exit status: 0 done, 1 an input that cannot be used or a file that would be\n"
    "  replaced without --force, 2 a failure of the machine or of the command line.\n";

inline constexpr std::string_view mode_option = "--mode=";
inline constexpr std::string_view crop_option = "--crop";
inline constexpr std::string_view scale_option = "--scale=";
inline constexpr std::string_view aspect_option = "--aspect";
inline constexpr std::string_view dither_option = "--dither";
inline constexpr std::string_view force_option = "--force";
inline constexpr std::string_view output_option = "-o";
// The options the launcher lets through; those ending in "=" take a value.
inline constexpr std::array<std::string_view, 6> tool_options{mode_option, crop_option, scale_option,
                                                              aspect_option, dither_option, force_option};

inline constexpr int largest_scale = 8;

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The request the arguments make; UsageError says what is wrong with them.
ToolRequest parse_command_line(const std::vector<std::string>& arguments);

// True when the whole command line (platform options included) asks for `show`, the one
// command that needs a face; the others run without one.
bool asks_to_show(int argc, char** argv);

}  // namespace slpic
