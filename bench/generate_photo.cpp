// Writes a photo-like PNG for the import benchmark: smooth colour waves over the whole
// picture, a few discs, and noise in every pixel, so that it uses tens of thousands of
// colours and compresses as poorly as a photograph.
//
//   generate_photo FILE.png [WIDTH HEIGHT]      (default 1920 x 1080)
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: generate_photo FILE.png [WIDTH HEIGHT]\n");
        return 2;
    }
    const int width = argc == 4 ? std::atoi(argv[2]) : 1920;
    const int height = argc == 4 ? std::atoi(argv[3]) : 1080;
    std::mt19937 random(1);
    std::normal_distribution<double> noise(0.0, 6.0);
    std::vector<std::uint8_t> rgb;
    rgb.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double u = static_cast<double>(x) / width;
            const double v = static_cast<double>(y) / height;
            double red = 120 + 100 * std::sin(6.0 * u + 2.0 * v) + 30 * std::cos(17.0 * v);
            double green = 110 + 90 * std::sin(4.0 * v - 3.0 * u) + 20 * std::sin(23.0 * u * v);
            double blue = 60 + 180 * v * (1 - u) + 15 * std::cos(11.0 * u);
            for (int disc = 0; disc < 3; ++disc) {
                const double dx = u - (0.2 + 0.3 * disc);
                const double dy = v - (0.3 + 0.2 * disc);
                if (dx * dx + dy * dy < 0.01 * (disc + 1)) {
                    red = 240 - 60 * disc;
                    green = 200 - 40 * disc;
                    blue = 40 + 80 * disc;
                }
            }
            for (const double value : {red, green, blue})
                rgb.push_back(static_cast<std::uint8_t>(std::clamp(std::lround(value + noise(random)), 0L, 255L)));
        }
    }
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(width);
    png.height = static_cast<png_uint_32>(height);
    png.format = PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&png, argv[1], 0, rgb.data(), 0, nullptr)) {
        std::fprintf(stderr, "generate_photo: cannot write %s: %s\n", argv[1], png.message);
        return 1;
    }
    return 0;
}
