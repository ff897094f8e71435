// sldraw, the graphic editor.
#include "editor/editor.h"
#include "platform/backends/launcher.h"

int main(int argc, char** argv) {
    // A picture is best seen in a window; without a display the terminal draws it.
    platform::LaunchSettings settings;
    settings.preferred_faces = {"window", "terminal"};
    settings.usage = {sldraw::usage_text, sldraw::usage_details};
    return platform::launch(
        argc, argv, [](platform::Pc& pc, const std::vector<std::string>&) { return sldraw::run_editor(pc); }, settings);
}
