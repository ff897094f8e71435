/*
 * Fits a PNG picture into the drawing area: place_in_area finds the largest centred size that
 * keeps the picture's shape in monitor units, resample averages the picture down or up to that
 * size using per-direction covers, and fit_into_area copies the result into an otherwise black
 * area.
 */
#include "picture_tool/fitting.h"

#include <algorithm>
#include <cmath>

namespace slpic {

namespace {

// A monitor's glass is four units wide and three high, whatever the mode.
constexpr double monitor_width = 4;
constexpr double monitor_height = 3;

// The source pixels a new pixel covers along one direction, with the share each has in it.
struct Cover {
    // The first source pixel covered; shares holds one weight for it and each following one,
    // together adding up to 1.
    int first = 0;
    std::vector<float> shares;
};

// For each of `count_out` new pixels, the part of the `count_in` old ones it covers.
std::vector<Cover> covers(int count_in, int count_out) {
    std::vector<Cover> result(static_cast<std::size_t>(count_out));
    // Old pixels per new one. Example: 3 into 2 gives step 1.5; new pixel 0 covers 0 to 1.5 with
    // shares 2/3 and 1/3, new pixel 1 covers 1.5 to 3 with shares 1/3 and 2/3.
    const double step = static_cast<double>(count_in) / count_out;
    for (int i = 0; i < count_out; ++i) {
        const double from = i * step;
        // Capped at count_in, and first below it, so neither can point past the last source pixel.
        const double to = std::min((i + 1) * step, static_cast<double>(count_in));
        Cover& cover = result[static_cast<std::size_t>(i)];
        cover.first = std::min(static_cast<int>(std::floor(from)), count_in - 1);
        for (int j = cover.first; j < count_in && j < to; ++j) {
            const double share = (std::min(to, j + 1.0) - std::max(from, static_cast<double>(j))) / step;
            cover.shares.push_back(static_cast<float>(share));
        }
    }
    return result;
}

}  // namespace

PixelShape monitor_pixel_shape(const platform::ModeInfo& mode) {
    // Glass units per pixel: for 640 x 350, 4/640 across and 3/350 down, whose ratio is 35 to 48.
    return PixelShape{monitor_width / mode.width_px(), monitor_height / mode.height_px()};
}

Placement place_in_area(int width, int height, PixelShape pixels, int area_width, int area_height,
                        PixelShape area_pixels) {
    // Sizes on the glass, in any one unit.
    const double picture_across = width * pixels.width;
    const double picture_down = height * pixels.height;
    const double area_across = area_width * area_pixels.width;
    const double area_down = area_height * area_pixels.height;
    // The smaller ratio of area to picture on the glass, so the picture fits both ways; it can
    // enlarge as well as shrink.
    const double scale = std::min(area_across / picture_across, area_down / picture_down);
    Placement placement;
    placement.width_px =
        std::clamp(static_cast<int>(std::lround(picture_across * scale / area_pixels.width)), 1, area_width);
    placement.height_px =
        std::clamp(static_cast<int>(std::lround(picture_down * scale / area_pixels.height)), 1, area_height);
    // Integer halving leaves an odd spare pixel on the right and bottom.
    placement.left = (area_width - placement.width_px) / 2;
    placement.top = (area_height - placement.height_px) / 2;
    return placement;
}

ColourImage resample(const PngPicture& picture, int width, int height) {
    const std::vector<Cover> across = covers(picture.width_px, width);
    const std::vector<Cover> down = covers(picture.height_px, height);
    // Along the rows first, every row of the picture, then down the columns.
    ColourImage rows(width, picture.height_px);
    for (int y = 0; y < picture.height_px; ++y) {
        const std::uint8_t* in = picture.rgb.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width_px) * 3;
        float* out = rows.at(0, y);
        for (const Cover& cover : across) {
            float sum[3] = {0, 0, 0};
            const std::uint8_t* from = in + static_cast<std::size_t>(cover.first) * 3;
            for (const float share : cover.shares) {
                for (int c = 0; c < 3; ++c) sum[c] += share * from[c];
                from += 3;
            }
            for (int c = 0; c < 3; ++c) *out++ = sum[c];
        }
    }
    // The second pass adds into these rows, so it relies on a new ColourImage starting black, as
    // the border below does.
    ColourImage result(width, height);
    const std::size_t row_values = static_cast<std::size_t>(width) * 3;
    for (int y = 0; y < height; ++y) {
        const Cover& cover = down[static_cast<std::size_t>(y)];
        float* out = result.at(0, y);
        for (std::size_t k = 0; k < cover.shares.size(); ++k) {
            const float share = cover.shares[k];
            const float* in = rows.at(0, cover.first + static_cast<int>(k));
            for (std::size_t i = 0; i < row_values; ++i) out[i] += share * in[i];
        }
    }
    return result;
}

ColourImage fit_into_area(const PngPicture& picture, int area_width, int area_height, PixelShape area_pixels) {
    const Placement placement =
        place_in_area(picture.width_px, picture.height_px, PixelShape{picture.pixel_width, picture.pixel_height},
                      area_width, area_height, area_pixels);
    const ColourImage placed = resample(picture, placement.width_px, placement.height_px);
    ColourImage area(area_width, area_height);
    for (int y = 0; y < placed.height_px; ++y)
        std::copy_n(placed.at(0, y), static_cast<std::size_t>(placed.width_px) * 3, area.at(placement.left, placement.top + y));
    return area;
}

}  // namespace slpic
