// sltabs: rewrites an adventure source file with its tabs replaced by blanks.
#include "platform/backends/launcher.h"
#include "tabconv/tab_converter.h"

int main(int argc, char** argv) {
    platform::LaunchSettings settings;
    settings.usage = {tabconv::usage_text, tabconv::usage_details};
    return platform::launch(
        argc, argv,
        [](platform::Pc& pc, const std::vector<std::string>&) { return tabconv::run_tab_converter(pc); },
        settings);
}
