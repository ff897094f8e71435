/*
 * Maps a floating-point RGB picture to indices into a short colour list, and makes grey copies of
 * pictures. map_to_colours either takes each pixel's nearest colour on its own, or walks a private
 * copy row by row, left to right, clamping each pixel, choosing its nearest colour and adding what
 * is left over to four neighbours not yet visited through pass_on.
 */
#include "picture_tool/dithering.h"

#include <algorithm>
#include <limits>

namespace slpic {

namespace {

constexpr float luma_red = 0.299f;
constexpr float luma_green = 0.587f;
constexpr float luma_blue = 0.114f;

// Floyd-Steinberg's shares of a pixel's difference.
constexpr float to_right = 7.0f / 16;
constexpr float down_left = 3.0f / 16;
constexpr float down = 5.0f / 16;
constexpr float down_right = 1.0f / 16;

// The index with the smallest colour_distance; the strict less-than keeps the first of equally
// near colours.
std::uint8_t nearest(const float* pixel, std::span<const Colour> colours) {
    std::size_t best = 0;
    float best_distance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const float distance = colour_distance(pixel, colours[i]);
        if (distance < best_distance) {
            best_distance = distance;
            best = i;
        }
    }
    return static_cast<std::uint8_t>(best);
}

// Neighbours past the left, right or bottom edge are skipped and their share is lost; y is never
// below the current row, so no top check is needed.
void pass_on(ColourImage& image, int x, int y, const float* difference, float share) {
    if (x < 0 || x >= image.width_px || y >= image.height_px) return;
    float* pixel = image.at(x, y);
    for (int c = 0; c < 3; ++c) pixel[c] += difference[c] * share;
}

}  // namespace

std::vector<std::uint8_t> map_to_colours(const ColourImage& image, std::span<const Colour> colours, Dithering dithering) {
    std::vector<std::uint8_t> indices(static_cast<std::size_t>(image.width_px) * static_cast<std::size_t>(image.height_px));
    if (dithering == Dithering::none) {
        for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = nearest(image.rgb.data() + i * 3, colours);
        return indices;
    }
    // A copy, since the passed-on differences change pixels still to be visited.
    ColourImage work = image;
    for (int y = 0; y < work.height_px; ++y) {
        for (int x = 0; x < work.width_px; ++x) {
            float* pixel = work.at(x, y);
            // Differences that pile up beyond what a screen can show would only smear.
            for (int c = 0; c < 3; ++c) pixel[c] = std::clamp(pixel[c], 0.0f, 255.0f);
            const std::uint8_t index = nearest(pixel, colours);
            indices[static_cast<std::size_t>(y) * static_cast<std::size_t>(work.width_px) + static_cast<std::size_t>(x)] = index;
            float difference[3];
            // Example: a clamped red of 200 mapped to a red of 170 leaves 30, of which 13.125 goes
            // right, 5.625 down-left, 9.375 down and 1.875 down-right.
            for (std::size_t c = 0; c < 3; ++c) difference[c] = pixel[c] - colours[index][c];
            pass_on(work, x + 1, y, difference, to_right);
            pass_on(work, x - 1, y + 1, difference, down_left);
            pass_on(work, x, y + 1, difference, down);
            pass_on(work, x + 1, y + 1, difference, down_right);
        }
    }
    return indices;
}

ColourImage grey_of(const ColourImage& image) {
    ColourImage grey = image;
    for (std::size_t i = 0; i < grey.rgb.size(); i += 3) {
        const float luma = luma_red * image.rgb[i] + luma_green * image.rgb[i + 1] + luma_blue * image.rgb[i + 2];
        grey.rgb[i] = grey.rgb[i + 1] = grey.rgb[i + 2] = luma;
    }
    return grey;
}

}  // namespace slpic
