// The tools around the cursor: the drawing clip they work under, the round circle of
// each mode, the spray's pace and its end, and the screen state a picture copy restores.
#include <gtest/gtest.h>

#include <set>

#include "editor/display_modes.h"
#include "editor/drawing.h"
#include "editor/location_line.h"
#include "editor/picture_message.h"
#include "editor/spray.h"
#include "editor_test_support.h"
#include "frames_backend.h"
#include "platform/run_time_error.h"

using namespace sldraw;
using editor_tests::Editor;

namespace {

// ESC arrives as plain character 27 and ends the spray.
constexpr platform::Key escape = platform::keys::character(27);

struct ModeCase {
    platform::Adapter adapter;
    platform::ClipRect clip;  // the frame in pixels, its lines included
    int circle_height_px;     // above and below the centre, for a radius of 30 units
};
// The two heights 22.2 and 12.7 round to 22 and 13.
const ModeCase mode_cases[] = {
    {platform::Adapter::ega, {335, 1, 639, 175}, 22},  // 30.4 pixels across x 35/48
    {platform::Adapter::cga, {335, 1, 639, 100}, 13},  // 30.4 pixels across x 5/12
};

// DrawingClip sets the frame clip only while it lives; leaving the block restores the clip the
// display had before.
TEST(EditorDrawingClip, CoversTheFrameWhileItLives) {
    for (const ModeCase& c : mode_cases) {
        Editor editor({}, c.adapter);
        display_mode_setup(editor.state);
        const platform::ClipRect whole = editor.pc.console.display().clip();
        {
            DrawingClip clip(editor.state);
            EXPECT_EQ(editor.pc.console.display().clip(), c.clip);
        }
        EXPECT_EQ(editor.pc.console.display().clip(), whole);
    }
}

TEST(EditorCircle, LooksRoundOnAFourByThreeScreen) {
    for (const ModeCase& c : mode_cases) {
        Editor editor({}, c.adapter);
        display_mode_setup(editor.state);
        const Position centre{480, 87};
        draw_circle(editor.state, centre, 30, 4.0f);
        const platform::Display& display = editor.pc.console.display();
        // Logical (480, 87) is column 487 on both screens, row 87 on the 350-row EGA screen and
        // row 50 on CGA.
        const platform::PixelPoint middle = platform::PixelPoint{487, display.mode_info().height_px() == 350 ? 87 : 50};
        // Starting from the centre, the scan keeps the smallest lit row and column, the circle's
        // reach up and left.
        int top = middle.y, left = middle.x;
        for (int y = 0; y < display.mode_info().height_px(); ++y)
            for (int x = 0; x < display.mode_info().width_px(); ++x)
                if (display.pixel({x, y}) != 0) {
                    top = std::min(top, y);
                    left = std::min(left, x);
                }
        EXPECT_EQ(middle.x - left, 30) << "30 units are 30.4 pixels across";
        EXPECT_EQ(middle.y - top, c.circle_height_px);
    }
}

// The pace is 5 ms per whole unit of speed, so 1.9 paces like 1; any speed below 1, zero or
// negative included, gives 1 ms.
TEST(EditorSpray, PacesEachDotByItsSpeed) {
    using std::chrono::milliseconds;
    const struct {
        float speed;
        milliseconds pace;
    } cases[] = {{1, milliseconds(5)}, {20, milliseconds(100)}, {99, milliseconds(495)}, {1.9f, milliseconds(5)},
                 {0, milliseconds(1)}, {0.5f, milliseconds(1)}, {-9, milliseconds(1)}};
    for (const auto& c : cases) EXPECT_EQ(spray_pace(c.speed), c.pace) << c.speed;
}

// The spray of a fixed seed at `speed` (typed), with `frames` frames without a key and
// then ESC: the looks it made for keys, and the pixels it painted.
struct SprayRun {
    std::vector<std::optional<std::chrono::milliseconds>> looks;
    std::vector<bool> working;
    std::set<std::pair<int, int>> dots;
    std::string location_line;
};

// The speed is typed into a field and ended with ENTER, then `frames` looks find no key, then ESC.
SprayRun spray_with(const std::string& speed, int frames) {
    std::deque<std::optional<platform::Key>> keys;
    for (char c : speed) keys.push_back(platform::keys::character(static_cast<std::uint8_t>(c)));
    keys.push_back(platform::keys::character(13));
    // The field's own looks are dropped, leaving only the spray's.
    const std::size_t field_keys = keys.size();
    for (int i = 0; i < frames; ++i) keys.push_back(std::nullopt);
    keys.push_back(escape);
    Editor editor(keys);
    // A fixed seed makes the dots repeatable, which the last spray test relies on.
    editor.pc.random.fix_seed(12);
    display_mode_setup(editor.state);
    editor.state.current_colour = 4.0f;
    {
        DrawingClip clip(editor.state);
        spray(editor.state);
    }
    SprayRun run;
    run.looks.assign(editor.backend.timeouts.begin() + static_cast<long>(field_keys), editor.backend.timeouts.end());
    run.working.assign(editor.backend.workings.begin() + static_cast<long>(field_keys), editor.backend.workings.end());
    // Only dots of colour 4 count, within columns 335 to 639 on all 350 rows.
    for (int y = 0; y < 350; ++y)
        for (int x = 335; x < 640; ++x)
            if (editor.pc.console.pixel({x, y}) == 4) run.dots.insert({x, y});
    run.location_line = editor_tests::cells(editor.pc.console, 16, 50, 26);
    return run;
}

TEST(EditorSpray, WaitsOutEachDotAndStopsAtEscape) {
    const SprayRun run = spray_with("3", 40);
    ASSERT_EQ(run.looks.size(), 41u) << "one look after each dot; none after ESC";
    for (std::size_t i = 0; i < run.looks.size(); ++i) {
        EXPECT_EQ(run.looks[i], std::chrono::milliseconds(15)) << "three rewrites of 5 ms";
        EXPECT_FALSE(run.working[i]) << "the spray waits, it does not work";
    }
    // Dots may land on one another, so the distinct pixels can be fewer than the 41 looks.
    EXPECT_GT(run.dots.size(), 20u);
    EXPECT_LE(run.dots.size(), 41u);
    // The square of 15 x 15 units around (480, 87): x 473-487 (480-494 in pixels), y 80-94.
    for (const auto& [x, y] : run.dots) {
        EXPECT_GE(x, 480);
        EXPECT_LE(x, 494);
        EXPECT_GE(y, 80);
        EXPECT_LE(y, 94);
    }
    EXPECT_EQ(run.location_line, "CURRENT LOCATION: 480  87 ");
}

TEST(EditorSpray, SpeedZeroIsTheFastestPaceAndLeavesTheLocationLine) {
    // An empty field reads as speed 0, the fastest pace, and the location line stays blank.
    const SprayRun run = spray_with("", 10);
    ASSERT_EQ(run.looks.size(), 11u);
    for (const auto& look : run.looks) EXPECT_EQ(look, fastest_spray_dot_ms);
    EXPECT_EQ(run.location_line, std::string(26, ' '));
}

TEST(EditorSpray, TheSameSeedSpraysTheSameDots) {
    EXPECT_EQ(spray_with("1", 30).dots, spray_with("1", 30).dots);
}

// Clip, map mask and read map are changed and the scope is left by an exception; PictureCopying
// must still restore the whole-screen clip, mask 0x0F and read map 0.
TEST(EditorPictureCopying, GivesBackTheClipAndThePlanesOnEveryWayOut) {
    Editor editor({});
    display_mode_setup(editor.state);
    try {
        PictureCopying copying(editor.state);
        editor.pc.console.set_clip(0, 0, 329, 349);
        editor.pc.console.set_map_mask(4);
        editor.pc.console.set_read_map(2);
        throw platform::RunTimeError{platform::error_numbers::disk_full};
    } catch (const platform::RunTimeError&) {
    }
    const platform::Display& display = editor.pc.console.display();
    EXPECT_EQ(display.clip(), (platform::ClipRect{0, 0, 639, 349}));
    EXPECT_EQ(display.memory().map_mask(), 0x0F);
    EXPECT_EQ(display.memory().read_map(), 0);
}

}  // namespace
