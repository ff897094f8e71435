#pragma once
// slpic export: a picture set as a PNG picture of the screen the editor shows after
// retrieving it, or of its drawing area alone (--crop), larger (--scale) or in the shape of
// a monitor (--aspect). Without --aspect the PNG says the shape of its pixels (pHYs), so
// that an import of it puts every pixel back where it was.
#include <string>

#include "picture_tool/tool_state.h"

namespace slpic {

void export_picture(ToolState& state);

// The PNG file an export writes unless -o names one: the set's name without drive and
// folders, with ".png", in the current directory.
std::string default_png_path(std::string_view picture_name);

}  // namespace slpic
