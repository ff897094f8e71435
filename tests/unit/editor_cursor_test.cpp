// The cursor waits: where the cursor may go, and the blink, which must idle through the
// waiting poll and leave the picture exactly as it found it.
#include <gtest/gtest.h>

#include "editor/cursor_wait.h"
#include "editor/directions.h"
#include "editor/display_modes.h"
#include "editor/drawing.h"
#include "editor/screen_text.h"
#include "editor_test_support.h"
#include "frames_backend.h"
#include "platform/console.h"

using namespace sldraw;
using editor_tests::Editor;
using editor_tests::enter;

// The keys are two empty looks and then ENTER, so at least two frames are shown; a pixel of colour
// 0 blinks as 15, and any other colour blinks as 0.
TEST(EditorCursorWait, BlinksThroughTheWaitingPollAndRestoresThePixel) {
    const struct {
        int under;      // the colour of the pixel under the cursor
        int blinking;   // what the pixel shows after the first empty frame
    } cases[] = {{0, 15}, {4, 0}, {15, 0}};
    for (const auto& c : cases) {
        Editor editor({std::nullopt, std::nullopt, enter});
        display_mode_setup(editor.state);
        const Position at = editor.state.cursor;
        set_pixel(editor.state, at, static_cast<float>(c.under));
        editor.backend.watched_pixel = platform::PixelPoint{487, 87};  // (480, 87) on the EGA screen
        // This check ties the watched pixel to the cursor's starting cell, which was just set to
        // c.under.
        ASSERT_EQ(editor.pc.console.pixel(*editor.backend.watched_pixel), c.under);

        graphic_cursor_wait(editor.state);

        ASSERT_GE(editor.backend.shown.size(), 2u);
        EXPECT_EQ(editor.backend.shown[0], c.under) << "the first frame shows the picture as it is";
        EXPECT_EQ(editor.backend.shown[1], c.blinking) << "under " << c.under;
        EXPECT_EQ(pixel_at(editor.state, at), c.under) << "restored";
        EXPECT_EQ(editor.state.last_key, 13);
        // Every look for a key waits one frame and is not marked as working, so the blink idles
        // instead of spinning.
        for (std::size_t i = 0; i < editor.backend.timeouts.size(); ++i) {
            EXPECT_EQ(editor.backend.timeouts[i], platform::frame_ms) << "every look waits a frame";
            EXPECT_FALSE(editor.backend.workings[i]);
        }
    }
}

TEST(EditorCursorWait, ShowsTheCgaCursorWhiteOverBlack) {
    Editor editor({std::nullopt, std::nullopt, enter}, platform::Adapter::cga);
    display_mode_setup(editor.state);
    ASSERT_EQ(editor.state.mode, Mode::cga);
    // After the wait the pixel is 0 again, while the blink showed 1.
    editor.backend.watched_pixel = platform::PixelPoint{487, 50};  // (480, 87) on the CGA screen
    graphic_cursor_wait(editor.state);
    ASSERT_GE(editor.backend.shown.size(), 2u);
    EXPECT_EQ(editor.backend.shown[1], 1);
    EXPECT_EQ(editor.pc.console.pixel(*editor.backend.watched_pixel), 0);
}

// The mono adapter puts the editor in character mode; a blank or zero cell flickers with the block
// 219, a printed character with a blank, and a zero cell is restored as a blank.
TEST(EditorCursorWait, CharacterCellFlickersWithTheCurrentCharacterOrABlank) {
    const struct {
        std::uint8_t under;
        std::uint8_t flicker;
        std::uint8_t restored;
    } cases[] = {{' ', 219, ' '}, {'X', ' ', 'X'}, {0, 219, ' '}};
    for (const auto& c : cases) {
        Editor editor({std::nullopt, std::nullopt, enter}, platform::Adapter::mono);
        display_mode_setup(editor.state);
        ASSERT_EQ(editor.state.mode, Mode::character);
        const Position at = editor.state.cursor;
        show_character(editor.pc.console, at.y, at.x, c.under);
        editor.backend.watched_cell = at;
        character_cursor_wait(editor.state);
        ASSERT_GE(editor.backend.shown.size(), 2u);
        EXPECT_EQ(editor.backend.shown[1], c.flicker) << int(c.under);
        EXPECT_EQ(character_at(editor.pc.console, at.y, at.x), c.restored) << int(c.under);
    }
}

// Keypad keys become the digit at their place on a numeric keypad, Home 7 to Page Down 3; the
// other extended keys here come back as their scan code, so F1 gives ';' and F1 + 9 gives 'D'.
TEST(EditorCursorWait, NavigationKeysBecomeDirectionDigitsOtherKeysTheirScanCode) {
    const std::pair<std::uint8_t, std::uint8_t> cases[] = {
        {platform::keys::home, '7'}, {platform::keys::up, '8'},   {platform::keys::page_up, '9'},
        {platform::keys::left, '4'}, {platform::keys::right, '6'}, {platform::keys::end, '1'},
        {platform::keys::down, '2'}, {platform::keys::page_down, '3'}, {platform::keys::f1, ';'},
        {platform::keys::insert, 'R'}, {platform::keys::del, 'S'}, {platform::keys::f1 + 9, 'D'},
    };
    for (const auto& [scan, code] : cases) EXPECT_EQ(translated(KeyPress{true, scan}), code) << int(scan);
    // A key that is not extended passes through unchanged.
    EXPECT_EQ(translated(KeyPress{false, 'G'}), 'G');
}

// A move is refused whole if any changed coordinate would leave the area, so a diagonal step at
// row 2 fails even with room across; columns 334 to 629 and rows 3 to 174 are shown inside, and
// columns 330 and 630 and rows 1 and 175 outside.
TEST(EditorCursorWait, MovesOnlyWhenEveryChangedCoordinateStaysInside) {
    const struct {
        Position from;
        char digit;
        int step;
        std::optional<Position> to;
    } cases[] = {
        {{480, 87}, '4', 1, Position{479, 87}},
        {{480, 87}, '4', 5, Position{475, 87}},
        {{335, 87}, '4', 5, std::nullopt},
        {{335, 87}, '4', 1, Position{334, 87}},
        {{331, 87}, '4', 1, std::nullopt},
        {{629, 87}, '6', 1, std::nullopt},
        {{480, 2}, '7', 1, std::nullopt},  // x has room, y has not: no move at all
        {{480, 2}, '9', 5, std::nullopt},
        {{480, 2}, '1', 1, Position{479, 3}},
        {{480, 174}, '2', 1, std::nullopt},
        {{624, 169}, '3', 5, Position{629, 174}},
    };
    for (const auto& c : cases) {
        const auto direction = direction_of(static_cast<std::uint8_t>(c.digit));
        ASSERT_TRUE(direction);
        EXPECT_EQ(moved(c.from, *direction, c.step, graphic_drawing_area), c.to)
            << c.from.x << "," << c.from.y << " " << c.digit << " by " << c.step;
    }
    EXPECT_FALSE(direction_of('5'));
    EXPECT_FALSE(direction_of('0'));
    // In the character area column 80 is outside; a step up-left from (42, 12) is refused, while
    // the same step from (43, 12) reaches (42, 11).
    EXPECT_EQ(moved({79, 6}, *direction_of('6'), 1, character_drawing_area), std::nullopt);
    EXPECT_EQ(moved({42, 12}, *direction_of('7'), 1, character_drawing_area), std::nullopt);
    EXPECT_EQ(moved({43, 12}, *direction_of('7'), 1, character_drawing_area), (Position{42, 11}));
}
