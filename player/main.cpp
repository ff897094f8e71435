// slplay, the game player.
#include <string_view>

#include "platform/backends/launcher.h"
#include "player/program.h"

int main(int argc, char** argv) {
    // A check plays nothing: it runs without a face and never waits for a key.
    bool check = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == slplay::check_option) check = true;
    }
    platform::LaunchSettings settings;
    settings.batch = check;
    settings.usage = {slplay::usage_text, slplay::usage_details};
    settings.options = {slplay::check_option, slplay::transcript_option};
    return platform::launch(argc, argv, slplay::run_player, settings);
}
