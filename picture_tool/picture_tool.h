#pragma once
// slpic, the picture tool: picture sets to PNG pictures and back, and a viewer.
#include <string>
#include <vector>

#include "platform/pc.h"

namespace slpic {

// Runs the command the arguments name; returns the exit status. What there is to say about
// a failure is left in `report` (ending in a line end), for standard error once the screen
// has been given back.
int run_picture_tool(platform::Pc& pc, const std::vector<std::string>& arguments, std::string& report);

}  // namespace slpic
