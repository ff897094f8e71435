/*
 * Shows the named picture set on the PC's console and waits for one key; when put_on_screen
 * reports that the adapter cannot show it, the command ends with the usage status and names that
 * adapter.
 */
#include "picture_tool/show_picture.h"

#include "picture_tool/screen_picture.h"
#include "picture_tool/set_lookup.h"
#include "platform/screen/video_mode.h"

namespace slpic {

void show_picture(ToolState& state) {
    const pictures::PictureSet set = find_picture_set(state);
    auto& console = state.pc.console;
    if (!put_on_screen(console, set)) {
        const std::string adapter(platform::adapter_name(console.display().adapter()));
        throw ToolFailure{tool_status::usage, "the PC's " + adapter + " adapter cannot show this picture (--adapter=ega shows every kind)"};
    }
    console.read_key();
}

}  // namespace slpic
