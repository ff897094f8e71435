// sldraw, the graphic editor.
#include "editor/editor.h"
#include "platform/backends/launcher.h"

int main(int argc, char** argv) {
    return platform::launch(argc, argv, [](platform::Pc& pc, const std::vector<std::string>&) {
        return sldraw::run_editor(pc);
    });
}
