#pragma once
// Finding the picture set a command names: the mode asked for, or else the one mode whose
// files are there, read whole. Every failure is a ToolFailure that says which file is
// missing or wrong.
#include "picture_tool/tool_state.h"
#include "pictures/picture_set.h"

namespace slpic {

pictures::PictureSet find_picture_set(const ToolState& state);

// The files of `mode` under `name`, in the order the editor writes them.
std::vector<std::string> picture_files(std::string_view name, pictures::PictureMode mode);

// "NAME.GR1: error 62: input past end of file", for a failure of a file of the kit's own.
std::string file_failure_text(const platform::RunTimeError& error, std::string_view file);

}  // namespace slpic
