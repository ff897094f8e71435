#pragma once
// The program as a whole: start-up, the way from screen to screen, starting over, and
// the boundaries where abandoned compilations and run-time errors end up.
#include <string>
#include <vector>

#include "platform/pc.h"

namespace sloom {

// The whole program with the arguments the launcher left: a batch build when they hold
// "--batch", else the interactive program with the arguments as the source name.
int run_program(platform::Pc& pc, const std::vector<std::string>& arguments);

// The interactive program, started over as often as the user asks; returns the exit status.
int run_interactive(platform::Pc& pc, const std::string& command_line_name);

}  // namespace sloom
