#pragma once
// slpic show: a picture set on the PC's screen, as an export pictures it, until a key is
// pressed.
#include "picture_tool/tool_state.h"

namespace slpic {

void show_picture(ToolState& state);

}  // namespace slpic
