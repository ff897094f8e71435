#pragma once
// The one state record of slpic: what the command line asks for, the PC it runs on, and
// what it has to say once the screen is given back.
#include <optional>
#include <string>

#include "picture_tool/dithering.h"
#include "pictures/picture_set.h"
#include "platform/pc.h"

namespace slpic {

enum class Command { export_png, import_png, show };

struct ToolRequest {
    Command command = Command::show;
    std::string picture_name;  // the picture set's name, a DOS name without extension
    std::string png_path;      // import: the PNG read; export: -o FILE, empty for the default
    std::optional<pictures::PictureMode> mode;
    bool crop = false;    // export: the drawing area only
    bool aspect = false;  // export: the 4:3 shape of a monitor, with square pixels
    int scale = 1;        // export: each pixel N x N
    bool force = false;   // replace what is there
    Dithering dithering = Dithering::none;
};

// Exit statuses.
namespace tool_status {
inline constexpr int done = 0;
inline constexpr int refused = 1;  // an input that cannot be used, or a file that would be replaced
inline constexpr int failure = 2;  // a failure of the machine (a full disk...)
inline constexpr int usage = 2;    // a command line that makes no sense
}  // namespace tool_status

// Ends the command with a status and a message for standard error; caught once, in
// run_picture_tool.
struct ToolFailure {
    int status;
    std::string message;
};

struct ToolState {
    ToolState(platform::Pc& pc_, ToolRequest request_) : pc(pc_), request(std::move(request_)) {}
    platform::Pc& pc;
    ToolRequest request;
};

}  // namespace slpic
