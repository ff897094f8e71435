#include "picture_tool/colour_choice.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/screen/palette.h"

namespace slpic {

namespace {

constexpr float red_weight = 3;
constexpr float green_weight = 4;
constexpr float blue_weight = 2;

// Pixels are counted in boxes of 8 x 8 x 8 byte values, each box standing for the average
// colour of its pixels: the count is independent of the picture's size, and the EGA colours
// (0, 0x55, 0xAA, 0xFF on each axis) fall into boxes of their own.
constexpr int box_bits = 5;
constexpr int box_shift = 8 - box_bits;
constexpr int boxes = 1 << (3 * box_bits);

// The refinement stops after so many rounds even if it still finds small gains.
constexpr int most_refinements = 10;

struct Box {
    double weight = 0;
    Colour colour{};
};

int byte_of(float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 255.0f))); }

// The boxes the picture's pixels fall into, each with its pixel count and average colour.
std::vector<Box> boxes_of(const ColourImage& image) {
    std::vector<std::array<double, 4>> sums(boxes);
    for (std::size_t i = 0; i < image.rgb.size(); i += 3) {
        int index = 0;
        for (int c = 0; c < 3; ++c) index = (index << box_bits) | (byte_of(image.rgb[i + c]) >> box_shift);
        auto& sum = sums[static_cast<std::size_t>(index)];
        for (std::size_t c = 0; c < 3; ++c) sum[c] += image.rgb[i + c];
        sum[3] += 1;
    }
    std::vector<Box> result;
    for (const auto& sum : sums) {
        if (sum[3] == 0) continue;
        Box box;
        box.weight = sum[3];
        for (std::size_t c = 0; c < 3; ++c) box.colour[c] = static_cast<float>(sum[c] / sum[3]);
        result.push_back(box);
    }
    return result;
}

// The distances of every box to every EGA colour, a row of 64 a box.
std::vector<float> distances_of(const std::vector<Box>& found) {
    std::array<Colour, platform::ega_colour_values> colours{};
    for (int value = 0; value < platform::ega_colour_values; ++value) colours[static_cast<std::size_t>(value)] = ega_colour(value);
    std::vector<float> distances(found.size() * platform::ega_colour_values);
    for (std::size_t b = 0; b < found.size(); ++b)
        for (std::size_t value = 0; value < colours.size(); ++value)
            distances[b * platform::ega_colour_values + value] = colour_distance(found[b].colour.data(), colours[value]);
    return distances;
}

class Choice {
public:
    Choice(std::vector<Box> found, std::span<const int> fixed)
        : boxes_(std::move(found)), distances_(distances_of(boxes_)), fixed_(fixed.begin(), fixed.end()) {}

    // The colours added one at a time, each the one that lowers the total difference most.
    std::vector<int> greedy(int count) const {
        std::vector<float> nearest(boxes_.size(), std::numeric_limits<float>::max());
        for (const int value : fixed_) lower(nearest, value);
        std::vector<int> chosen;
        while (static_cast<int>(chosen.size()) < count) {
            int best = -1;
            double best_gain = 0;
            for (int value = 0; value < platform::ega_colour_values; ++value) {
                if (taken(value, chosen)) continue;
                double gain = 0;
                for (std::size_t b = 0; b < boxes_.size(); ++b)
                    gain += boxes_[b].weight * std::max(0.0f, nearest[b] - distance(b, value));
                if (gain > best_gain) {
                    best_gain = gain;
                    best = value;
                }
            }
            if (best < 0) break;  // every pixel is as near as it gets
            chosen.push_back(best);
            lower(nearest, best);
        }
        return chosen;
    }

    // Each chosen colour moved to the EGA colour that serves its own pixels best, as long as
    // the total difference shrinks.
    std::vector<int> refined(std::vector<int> chosen) const {
        double cost = total(chosen);
        for (int round = 0; round < most_refinements && !chosen.empty(); ++round) {
            std::vector<std::array<double, platform::ega_colour_values>> served(chosen.size());
            for (std::size_t b = 0; b < boxes_.size(); ++b) {
                const int owner = nearest_chosen(b, chosen);
                if (owner < 0) continue;  // nearest to a fixed colour
                for (int value = 0; value < platform::ega_colour_values; ++value)
                    served[static_cast<std::size_t>(owner)][static_cast<std::size_t>(value)] += boxes_[b].weight * distance(b, value);
            }
            std::vector<int> moved = chosen;
            for (std::size_t s = 0; s < moved.size(); ++s) {
                int best = moved[s];
                for (int value = 0; value < platform::ega_colour_values; ++value) {
                    if (value != moved[s] && taken(value, moved)) continue;
                    if (served[s][static_cast<std::size_t>(value)] < served[s][static_cast<std::size_t>(best)]) best = value;
                }
                moved[s] = best;
            }
            const double moved_cost = total(moved);
            if (moved_cost >= cost) break;
            chosen = std::move(moved);
            cost = moved_cost;
        }
        return chosen;
    }

private:
    float distance(std::size_t box, int value) const {
        return distances_[box * platform::ega_colour_values + static_cast<std::size_t>(value)];
    }
    bool taken(int value, const std::vector<int>& chosen) const {
        return std::find(fixed_.begin(), fixed_.end(), value) != fixed_.end() ||
               std::find(chosen.begin(), chosen.end(), value) != chosen.end();
    }
    void lower(std::vector<float>& nearest, int value) const {
        for (std::size_t b = 0; b < boxes_.size(); ++b) nearest[b] = std::min(nearest[b], distance(b, value));
    }
    // The chosen colour nearest to a box, or -1 when a fixed one is as near.
    int nearest_chosen(std::size_t box, const std::vector<int>& chosen) const {
        float best = std::numeric_limits<float>::max();
        for (const int value : fixed_) best = std::min(best, distance(box, value));
        int owner = -1;
        for (std::size_t s = 0; s < chosen.size(); ++s) {
            if (distance(box, chosen[s]) < best) {
                best = distance(box, chosen[s]);
                owner = static_cast<int>(s);
            }
        }
        return owner;
    }
    double total(const std::vector<int>& chosen) const {
        double sum = 0;
        for (std::size_t b = 0; b < boxes_.size(); ++b) {
            float best = std::numeric_limits<float>::max();
            for (const int value : fixed_) best = std::min(best, distance(b, value));
            for (const int value : chosen) best = std::min(best, distance(b, value));
            sum += boxes_[b].weight * best;
        }
        return sum;
    }

    std::vector<Box> boxes_;
    std::vector<float> distances_;
    std::vector<int> fixed_;
};

}  // namespace

float colour_distance(const float* a, const Colour& b) {
    const float red = a[0] - b[0];
    const float green = a[1] - b[1];
    const float blue = a[2] - b[2];
    return red_weight * red * red + green_weight * green * green + blue_weight * blue * blue;
}

Colour ega_colour(int value) {
    const platform::Rgb rgb = platform::ega_rgb(value);
    return Colour{static_cast<float>(rgb.red), static_cast<float>(rgb.green), static_cast<float>(rgb.blue)};
}

std::vector<int> choose_ega_colours(const ColourImage& image, std::span<const int> fixed, int count) {
    const Choice choice(boxes_of(image), fixed);
    std::vector<int> chosen = choice.refined(choice.greedy(count));
    std::sort(chosen.begin(), chosen.end());
    return chosen;
}

}  // namespace slpic
