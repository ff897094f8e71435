/*
 * Runs one slpic command: the parsed command line becomes a ToolState, and the command it names
 * goes to export, import or show. Each failure ends as a status plus a message in report, led by
 * the program name.
 */
#include "picture_tool/picture_tool.h"

#include "picture_tool/command_line.h"
#include "picture_tool/export_picture.h"
#include "picture_tool/import_picture.h"
#include "picture_tool/show_picture.h"
#include "picture_tool/tool_state.h"
#include "platform/visible_text.h"

namespace slpic {

namespace {

constexpr std::string_view program_name = "slpic: ";

}  // namespace

int run_picture_tool(platform::Pc& pc, const std::vector<std::string>& arguments, std::string& report) {
    try {
        // Parsed inside the try, so a bad command line reaches the UsageError handler below.
        ToolState state(pc, parse_command_line(arguments));
        switch (state.request.command) {
            case Command::export_png: export_picture(state); break;
            case Command::import_png: import_picture(state); break;
            case Command::show: show_picture(state); break;
        }
        return tool_status::done;
    } catch (const UsageError& error) {
        report = std::string(program_name) + platform::visible_text(error.what()) + "\n" + std::string(usage_text);
        return tool_status::usage;
    } catch (const ToolFailure& failure) {
        report = std::string(program_name) + platform::visible_text(failure.message) + "\n";
        return failure.status;
    }
}

}  // namespace slpic
