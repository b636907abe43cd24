#include "desk/raster/dash.h"

namespace desk {
namespace {

constexpr std::uint8_t kCosmeticDot[] = {1, 1};
constexpr std::uint8_t kCosmeticDash[] = {18, 6};
constexpr std::uint8_t kCosmeticDashDot[] = {9, 6, 3, 6};
constexpr std::uint8_t kCosmeticDashDotDot[] = {9, 3, 3, 3, 3, 3};

constexpr std::uint8_t kGeometricDot[] = {0, 3};
constexpr std::uint8_t kGeometricDash[] = {6, 4};
constexpr std::uint8_t kGeometricDashDot[] = {6, 4, 0, 4};
constexpr std::uint8_t kGeometricDashDotDot[] = {6, 4, 0, 4, 0, 4};

} // namespace

std::span<const std::uint8_t> cosmeticPattern(LineStyle style)
{
    switch (style) {
    case LineStyle::Dot: return kCosmeticDot;
    case LineStyle::Dash: return kCosmeticDash;
    case LineStyle::DashDot: return kCosmeticDashDot;
    case LineStyle::DashDotDot: return kCosmeticDashDotDot;
    case LineStyle::Solid:
    case LineStyle::Null: break;
    }
    return {};
}

std::span<const std::uint8_t> geometricPattern(LineStyle style)
{
    switch (style) {
    case LineStyle::Dot: return kGeometricDot;
    case LineStyle::Dash: return kGeometricDash;
    case LineStyle::DashDot: return kGeometricDashDot;
    case LineStyle::DashDotDot: return kGeometricDashDotDot;
    case LineStyle::Solid:
    case LineStyle::Null: break;
    }
    return {};
}

PixelPattern cosmeticPixels(LineStyle style)
{
    PixelPattern p;
    bool on = true;
    for (std::uint8_t length : cosmeticPattern(style)) {
        for (int i = 0; i < length; ++i) {
            p.on[p.period++] = on;
        }
        on = !on;
    }
    return p;
}

} // namespace desk
