#pragma once
// Starts a program on the emulated PC, shown through the backend that the command line
// chooses: --interface=terminal|headless|window (default: terminal when standard output is a
// terminal), --keys=TEXT, --keys-file=FILE, --dump-screen=FILE, --dump-state=FILE,
// --drive=LETTER=DIR, --printer=FILE. Only a program's main() includes this.
#include <functional>
#include <string>
#include <vector>

#include "platform/pc.h"

namespace platform {

// The program: runs on the PC with the command-line arguments that are not platform
// options; returns its exit status.
using Program = std::function<int(Pc& pc, const std::vector<std::string>& arguments)>;

struct LaunchSettings {
    // Runs without any face and without keys (a batch build): a key wait ends the
    // program with status 2.
    bool batch = false;
};

int launch(int argc, char** argv, const Program& program, LaunchSettings settings = {});

}  // namespace platform
