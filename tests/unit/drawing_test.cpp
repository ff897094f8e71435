/*
 * Tests the screen layer's pixel routines: lines, boxes, ellipses, boundary fills, clip
 * rectangles, and the mapping from logical window coordinates to pixels. Most tests draw into a
 * fresh EGA memory held by Patch. They then compare its top left 10x7 pixels, read back by
 * pixel_art, with a text picture. In that picture '.' is a zero pixel and any other pixel shows
 * its colour as a hex digit, so 15 is F and 14 is E. Every drawing call takes a clip as well as
 * the memory, which is what the clip and size tests vary.
 */
#include "platform/screen/drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "pixel_art.h"
#include "platform/screen/logical_coordinates.h"

using namespace platform;
using test_support::memory_for;
using test_support::pixel_art;
using Art = std::vector<std::string>;

namespace {
// A patch of EGA memory 10x7 pixels big at the top left.
struct Patch {
    VideoMemory memory = memory_for(VideoMode::ega);
    ClipRect clip = whole_screen(mode_info(VideoMode::ega));
    // Both corners are inclusive: columns 0 to 9 and rows 0 to 6 give the ten characters and seven
    // rows of each picture.
    Art art() const { return pixel_art(memory, 0, 0, 9, 6); }
};
}  // namespace

TEST(Drawing, LinesIncludeBothEndsInAnyDirection) {
    struct Case {
        PixelPoint from, to;
        Art expected;
    };
    // The cases are a single point, a line drawn right to left, one drawn upwards, a 45 degree
    // diagonal, and a shallow slope of 6 across by 2 down that steps in runs of 2, 3 and 2; the
    // last case reverses that slope and must light the same seven pixels.
    const Case cases[] = {
        {{1, 1}, {1, 1}, {"..........", ".F........", "..........", "..........", "..........", "..........", ".........."}},
        {{8, 2}, {2, 2}, {"..........", "..........", "..FFFFFFF.", "..........", "..........", "..........", ".........."}},
        {{0, 5}, {0, 1}, {"..........", "F.........", "F.........", "F.........", "F.........", "F.........", ".........."}},
        {{0, 0}, {4, 4}, {"F.........", ".F........", "..F.......", "...F......", "....F.....", "..........", ".........."}},
        {{0, 0}, {6, 2}, {"FF........", "..FFF.....", ".....FF...", "..........", "..........", "..........", ".........."}},
        {{6, 2}, {0, 0}, {"FF........", "..FFF.....", ".....FF...", "..........", "..........", "..........", ".........."}},
    };
    for (const Case& c : cases) {
        Patch patch;
        draw_line(patch.memory, patch.clip, c.from, c.to, 15);
        EXPECT_EQ(patch.art(), c.expected) << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y;
    }
}

TEST(Drawing, BoxesAreTheSameWhicheverCornersAreGiven) {
    const Art outline = {"..........", ".7777.....", ".7..7.....", ".7..7.....", ".7777.....", "..........", ".........."};
    const Art filled = {"..........", ".7777.....", ".7777.....", ".7777.....", ".7777.....", "..........", ".........."};
    // All four ways of naming the corners (1, 1) and (4, 4), the two of the other diagonal
    // included, must give the same outline and the same filled square.
    const std::pair<PixelPoint, PixelPoint> corners[] = {{{1, 1}, {4, 4}}, {{4, 4}, {1, 1}}, {{1, 4}, {4, 1}}, {{4, 1}, {1, 4}}};
    for (auto [a, b] : corners) {
        Patch empty_box;
        draw_box(empty_box.memory, empty_box.clip, a, b, 7);
        EXPECT_EQ(empty_box.art(), outline);
        Patch full_box;
        fill_box(full_box.memory, full_box.clip, a, b, 7);
        EXPECT_EQ(full_box.art(), filled);
    }
}

TEST(Drawing, NothingIsDrawnOutsideTheClip) {
    Patch patch;
    // The corners come in the wrong order and are sorted into left 2, top 2, right 6, bottom 5.
    const ClipRect clip = clip_between(6, 5, 2, 2, patch.clip);
    EXPECT_EQ(clip, (ClipRect{2, 2, 6, 5}));
    // The draws overlap, so their order decides what shows: on row 3 the line's 1s survive only at
    // columns 5 and 6, under the box edge at column 4 and the ellipse at columns 2 and 3; the dot
    // at (7, 2) is one column right of the clip and never appears.
    draw_line(patch.memory, clip, {0, 3}, {9, 3}, 1);
    draw_box(patch.memory, clip, {4, 0}, {9, 9}, 2);
    fill_box(patch.memory, clip, {-5, 5}, {3, 20}, 3);
    draw_pixel(patch.memory, clip, {7, 2}, 4);
    draw_ellipse(patch.memory, clip, {2, 2}, 1, 1.0, 5);
    const Art expected = {"..........", "..........", "...52.....", "..55211...", "....2.....", "..332.....", ".........."};
    EXPECT_EQ(patch.art(), expected);
}

TEST(Drawing, ClipsOffTheScreenAreEmpty) {
    const ClipRect screen = whole_screen(mode_info(VideoMode::cga));
    EXPECT_EQ(screen, (ClipRect{0, 0, 639, 199}));
    // A clip wholly right of column 639 is empty, and one reaching past the screen is cut back to
    // it.
    EXPECT_TRUE(clip_between(700, 0, 800, 10, screen).empty());
    EXPECT_EQ(clip_between(-10, -10, 5, 300, screen), (ClipRect{0, 0, 5, 199}));
    Patch patch;
    // A default ClipRect admits no pixel, so neither call marks the patch.
    draw_line(patch.memory, ClipRect{}, {0, 0}, {9, 6}, 1);
    fill_box(patch.memory, ClipRect{}, {0, 0}, {9, 6}, 1);
    EXPECT_EQ(patch.art(), Art(7, ".........."));
}

TEST(Drawing, AbsurdPositionsAndSizesDrawOnlyWhatFallsInside) {
    Patch patch;
    const ClipRect clip{0, 0, 9, 6};
    // Coordinates at the limits of int must not overflow while the parts inside the clip are
    // found; of all the shapes here, only the line and the last, flat ellipse reach the patch,
    // both on row 3.
    constexpr int huge = std::numeric_limits<int>::max();
    draw_line(patch.memory, clip, {-huge, 3}, {huge, 3}, 1);
    draw_box(patch.memory, clip, {-huge, -huge}, {huge, huge}, 2);
    fill_box(patch.memory, clip, {huge, huge}, {huge - 1, huge - 1}, 3);
    draw_ellipse(patch.memory, clip, {huge, 0}, 3, 1.0, 4);
    draw_ellipse(patch.memory, clip, {4, 3}, 1e300, 1.0, 7);  // its outline lies far outside
    draw_ellipse(patch.memory, clip, {4, 3}, std::nan(""), 1.0, 5);
    // A ratio of 0 flattens the ellipse to a line through its centre; drawn last, it covers the
    // line of colour 1 across the clip.
    draw_ellipse(patch.memory, clip, {4, 3}, 1e300, 0.0, 6);
    const Art expected = {"..........", "..........", "..........", "6666666666", "..........", "..........", ".........."};
    EXPECT_EQ(patch.art(), expected) << "the flat ellipse covers the line; the rest lies outside the clip";
    // Column 10 is on the screen but just right of the clip, so both long lines stopped at the
    // clip's edge.
    EXPECT_EQ(patch.memory.pixel(10, 3), 0);
}

TEST(Drawing, EllipsesAreClosedAndAsWideAsTheirRadii) {
    struct Case {
        double radius;
        double ratio;
        Art expected;  // centred at (4, 3)
    };
    // Radius 0 is one pixel; 0.4 with ratio 5 reaches 2 rows up and down but rounds to no width; 3
    // with ratio 0 runs from column 1 to 7; 4 with ratio 35/48 reaches 4 * 35/48 = 2.9, so 3 rows.
    const Case cases[] = {
        {0, 1.0, {"..........", "..........", "..........", "....E.....", "..........", "..........", ".........."}},
        {0.4, 5.0, {"..........", "....E.....", "....E.....", "....E.....", "....E.....", "....E.....", ".........."}},
        {3, 0.0, {"..........", "..........", "..........", ".EEEEEEE..", "..........", "..........", ".........."}},
        {3, 1.0, {"...EEE....", "..E...E...", ".E.....E..", ".E.....E..", ".E.....E..", "..E...E...", "...EEE...."}},
        {4, 35.0 / 48.0, {"..EEEEE...", ".E.....E..", "E.......E.", "E.......E.", "E.......E.", ".E.....E..", "..EEEEE..."}},
    };
    for (const Case& c : cases) {
        Patch patch;
        draw_ellipse(patch.memory, patch.clip, {4, 3}, c.radius, c.ratio, 14);
        EXPECT_EQ(patch.art(), c.expected) << c.radius << " " << c.ratio;
    }
}

TEST(Drawing, AFillInsideAnEllipseStaysInside) {
    const ModeInfo& cga = mode_info(VideoMode::cga);
    for (double radius : {2.0, 5.0, 17.0, 60.0, 151.0}) {
        for (const ModeInfo* mode : {&mode_info(VideoMode::ega), &cga}) {
            VideoMemory memory = memory_for(mode->mode);
            const ClipRect screen = whole_screen(*mode);
            const PixelPoint centre{320, mode->height_px() / 2};
            const int colour = mode->pixel_value(9);
            draw_ellipse(memory, screen, centre, radius, mode->round_ratio(), colour);
            boundary_fill(memory, screen, {centre.x + 1, centre.y}, colour, colour);
            // The outline must reach the rounded radius across and the rounded radius times the
            // ratio up and down; one pixel further right and further up, and the corner (0, 0),
            // must stay 0, or the fill escaped.
            const int reach_x = static_cast<int>(std::lround(radius));
            const int reach_y = static_cast<int>(std::lround(radius * mode->round_ratio()));
            EXPECT_EQ(memory.pixel(centre.x + reach_x, centre.y), colour) << radius;
            EXPECT_EQ(memory.pixel(centre.x - reach_x, centre.y), colour) << radius;
            EXPECT_EQ(memory.pixel(centre.x, centre.y - reach_y), colour) << radius;
            EXPECT_EQ(memory.pixel(centre.x, centre.y + reach_y), colour) << radius;
            EXPECT_EQ(memory.pixel(centre.x + reach_x + 1, centre.y), 0) << radius << ": the fill leaked";
            EXPECT_EQ(memory.pixel(centre.x, centre.y - reach_y - 1), 0) << radius << ": the fill leaked";
            EXPECT_EQ(memory.pixel(0, 0), 0) << radius << ": the fill leaked";
        }
    }
}

TEST(Drawing, BoundaryFillSpreadsUpToTheBorderOnly) {
    struct Case {
        PixelPoint start;
        int fill, border;
        Art expected;
    };
    // A ring of 1s with a gap-free wall, a 2 inside it, and a pocket in the corner.
    const Art picture = {"..........", ".1111111..", ".1..2..1..", ".1.111.1..", ".1.1.1.1..", ".1111111..", ".........."};
    // In the second case, fill 6 is not the border colour 1, so filled pixels do not stop the
    // spread; the fill still ends, and the pocket at (4, 4) stays untouched.
    const Case cases[] = {
        // Inside the ring, other colours filled over; the pocket in the wall is not reached.
        {{2, 2}, 1, 1, {"..........", ".1111111..", ".1111111..", ".1111111..", ".111.111..", ".1111111..", ".........."}},
        // A fill colour that differs from the border: filled pixels are not met again.
        {{2, 2}, 6, 1, {"..........", ".1111111..", ".1666661..", ".1611161..", ".161.161..", ".1111111..", ".........."}},
        // Starting on the border fills nothing.
        {{1, 1}, 1, 1, picture},
        // Outside: everything around the ring up to the edges of the clip (columns 8 and 9
        // lie outside it).
        {{0, 0}, 3, 1, {"33333333..", "31111111..", "31..2..1..", "31.111.1..", "31.1.1.1..", "31111111..", "33333333.."}},
    };
    for (const Case& c : cases) {
        Patch patch;
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 10; ++x)
                if (picture[y][x] != '.') patch.memory.set_pixel(x, y, picture[y][x] - '0');
        // The clip ends at column 7, so a fill from outside the ring never reaches columns 8 and
        // 9.
        boundary_fill(patch.memory, ClipRect{0, 0, 7, 6}, c.start, c.fill, c.border);
        EXPECT_EQ(patch.art(), c.expected) << c.start.x << "," << c.start.y;
    }
}

TEST(Drawing, FillingALargeAreaEndsWithEveryPixelFilled) {
    VideoMemory memory = memory_for(VideoMode::ega);
    const ClipRect screen = whole_screen(mode_info(VideoMode::ega));
    // A winding channel between the teeth of two combs: many runs on every line, so that
    // the fill has many spans to keep.
    for (int x = 340; x < 639; x += 2) {
        // Teeth at columns divisible by 4 hang from the box's top edge down to row 170; the others
        // rise from its bottom edge to row 6, leaving gaps at alternate ends.
        if (x % 4 == 0)
            draw_line(memory, screen, {x, 1}, {x, 170}, 12);
        else
            draw_line(memory, screen, {x, 6}, {x, 175}, 12);
    }
    draw_box(memory, screen, {335, 0}, {639, 176}, 12);
    // Column 337 lies between the box's left wall at 335 and the first tooth at 340.
    boundary_fill(memory, screen, {337, 100}, 5, 12);
    // ASSERT stops at the first hole instead of reporting thousands.
    for (int y = 1; y < 176; ++y)
        for (int x = 336; x < 639; ++x) ASSERT_NE(memory.pixel(x, y), 0) << x << "," << y;
    EXPECT_EQ(memory.pixel(334, 100), 0);
}

TEST(Drawing, LogicalCoordinatesSpanTheWholeScreen) {
    // EGA is 640 by 350, so x scales by 639/630 and y by 1; CGA's 200 rows scale y by 199/349.
    const LogicalWindow window{630, 349};
    struct Case {
        VideoMode mode;
        double x, y;
        PixelPoint pixel;
    };
    // For example, 480 gives 480 * 639/630 = 486.9, so pixel 487; CGA 87 gives 87 * 199/349 =
    // 49.6, so row 50; -7 is not clamped and gives -7.1 and -3.99, so -7 and -4.
    const Case cases[] = {
        {VideoMode::ega, 0, 0, {0, 0}},      {VideoMode::ega, 630, 349, {639, 349}}, {VideoMode::ega, 480, 87, {487, 87}},
        {VideoMode::ega, 35, 1, {36, 1}},    // 35.5: the even neighbour
        {VideoMode::ega, 105, 1, {106, 1}},  // 106.5: the even neighbour
        {VideoMode::cga, 630, 349, {639, 199}}, {VideoMode::cga, 480, 87, {487, 50}}, {VideoMode::cga, 331, 175, {336, 100}},
        {VideoMode::cga, -7, -7, {-7, -4}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(to_physical(mode_info(c.mode), window, c.x, c.y), c.pixel) << c.x << "," << c.y;
    // Not-a-number and a huge value still yield a pixel; only that it lies left of and below the
    // screen is checked.
    const PixelPoint far = to_physical(mode_info(VideoMode::ega), window, std::nan(""), 1e300);
    EXPECT_LT(far.x, 0);
    EXPECT_GT(far.y, 349);
}
