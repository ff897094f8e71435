#pragma once
// Starts a program on the emulated PC, shown through the face that the command line
// chooses (--interface=NAME; by default the program's preferred face that can start
// here, else headless), with the platform options --keys=TEXT, --keys-file=FILE,
// --dump-screen=FILE, --dump-state=FILE, --dump-picture=FILE.png, --adapter=ega|cga|mono,
// --drive=LETTER=DIR, --printer=FILE, --seed=N and --kit-folder=DIR. --help and --version
// answer and end; an option that neither the platform nor the program knows is refused
// with the usage, status 2, before the program starts. Only a program's main() includes this.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backends/help_text.h"
#include "platform/pc.h"

namespace platform {

// The program: runs on the PC with the command-line arguments that are not platform
// options; returns its exit status.
using Program = std::function<int(Pc& pc, const std::vector<std::string>& arguments)>;

struct LaunchSettings {
    // Runs without any face and without keys (a batch build): a key wait ends the
    // program with status 2.
    bool batch = false;
    // The faces to show the program through when the command line names none, the first
    // that can start here winning; headless when none can.
    std::vector<std::string_view> preferred_faces{"terminal"};
    // The program's usage, for --help and for a refused command line.
    ProgramUsage usage;
    // The options the program itself takes: "--batch", or "--to=" for one with a value.
    // They reach the program with its other arguments.
    std::vector<std::string_view> options;
};

int launch(int argc, char** argv, const Program& program, LaunchSettings settings = {});

}  // namespace platform
