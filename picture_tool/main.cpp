// slpic, the picture tool.
#include <iostream>

#include "picture_tool/command_line.h"
#include "picture_tool/picture_tool.h"
#include "platform/backends/launcher.h"

int main(int argc, char** argv) {
    platform::LaunchSettings settings;
    // Only show needs a face, and a picture is best seen in a window; export and import run
    // without one and never wait for a key.
    settings.batch = !slpic::asks_to_show(argc, argv);
    settings.preferred_faces = {"window", "terminal"};
    settings.usage = {slpic::usage_text, slpic::usage_details};
    settings.options.assign(slpic::tool_options.begin(), slpic::tool_options.end());
    std::string report;
    const int status = platform::launch(
        argc, argv,
        [&report](platform::Pc& pc, const std::vector<std::string>& arguments) {
            return slpic::run_picture_tool(pc, arguments, report);
        },
        settings);
    std::cerr << report << std::flush;
    return status;
}
