/*
 * Shows a picture set on a screen in its mode: screen_picture draws it on an off-screen EGA
 * display and renders that to colour pixels, while put_on_screen first switches the real console
 * to the mode the set needs and draws only if that switch succeeded.
 */
#include "picture_tool/screen_picture.h"

#include "platform/screen/display.h"
#include "platform/screen/renderer.h"

namespace slpic {

platform::RgbImage screen_picture(const pictures::PictureSet& set) {
    // Every mode can be set on an EGA adapter.
    platform::Display display(platform::Adapter::ega);
    display.set_mode(pictures::video_mode_of(set.mode));
    pictures::show_picture_set(display, set);
    platform::RgbImage image;
    platform::render(display, image);
    return image;
}

bool put_on_screen(platform::Console& console, const pictures::PictureSet& set) {
    const platform::Adapter adapter = console.display().adapter();
    const platform::VideoMode mode = set.mode == pictures::PictureMode::character ? platform::text_mode_of(adapter)
                                                                                   : pictures::video_mode_of(set.mode);
    if (!console.set_mode(mode)) return false;
    pictures::show_picture_set(console, set);
    return true;
}

}  // namespace slpic
