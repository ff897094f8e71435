#include "platform/screen/logical_coordinates.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Far outside every screen, yet safe to compute with: drawing clips such a point away.
constexpr double far_off_px = 1 << 20;

int nearest_pixel(double physical) {
    if (std::isnan(physical)) return static_cast<int>(-far_off_px);
    return static_cast<int>(std::nearbyint(std::clamp(physical, -far_off_px, far_off_px)));
}
}  // namespace

// Multiplied before dividing, so that a point exactly between two pixels is seen as such
// (35 * 639 / 630 is 35.5) and goes to the even one, as every rounding of the programs does.
PixelPoint to_physical(const ModeInfo& mode, const LogicalWindow& window, double x, double y) {
    return PixelPoint{nearest_pixel(x * (mode.width_px() - 1) / window.right),
                      nearest_pixel(y * (mode.height_px() - 1) / window.bottom)};
}

}  // namespace platform
