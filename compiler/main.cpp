// sloom, the adventure compiler.
#include <string_view>

#include "compiler/batch_build.h"
#include "compiler/program.h"
#include "platform/backends/launcher.h"

int main(int argc, char** argv) {
    // A batch build runs without a face and never waits for a key; the launcher has to
    // know before it starts one. Its options mean nothing to the dialog.
    bool batch = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == sloom::batch_option) batch = true;
    }
    platform::LaunchSettings settings;
    settings.batch = batch;
    settings.usage = {sloom::usage_text, sloom::usage_details};
    if (batch) settings.options.assign(sloom::batch_options.begin(), sloom::batch_options.end());
    return platform::launch(argc, argv, sloom::run_program, settings);
}
