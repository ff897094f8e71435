#pragma once
// A picture set on a screen: the screen of its mode, cleared, holding exactly what the set's
// files put there (as the editor's retrieve puts them), and that screen's picture in colour.
#include "pictures/picture_set.h"
#include "platform/console.h"
#include "platform/screen/rgb_image.h"

namespace slpic {

// The whole screen's picture: 640 x 350 for EGA and character pictures (the 8 x 14 font),
// 640 x 200 for CGA.
platform::RgbImage screen_picture(const pictures::PictureSet& set);

// Puts `set` on the console's screen, in the mode it needs (a character picture in the text
// mode of the console's adapter). False, with the screen unchanged, when the adapter cannot
// show that mode.
bool put_on_screen(platform::Console& console, const pictures::PictureSet& set);

}  // namespace slpic
