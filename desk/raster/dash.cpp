/*
 * Turns a line style into its dash lengths, from one table set for cosmetic pens and another for
 * geometric ones, and unrolls the cosmetic lengths into per-pixel flags. The spans point into
 * constant tables, so they stay valid after the call. The unrolled patterns are built together on
 * the first request and shared from then on.
 */
#include "desk/raster/dash.h"

#include <array>

namespace desk {
namespace {

// Each table has an even number of entries, so a repeat starts with ink again. The lengths of one
// table must add up to at most the 64 flags of PixelPattern; the longest here make 24.
constexpr std::uint8_t kCosmeticDot[] = {1, 1};
constexpr std::uint8_t kCosmeticDash[] = {18, 6};
constexpr std::uint8_t kCosmeticDashDot[] = {9, 6, 3, 6};
constexpr std::uint8_t kCosmeticDashDotDot[] = {9, 3, 3, 3, 3, 3};
constexpr std::uint8_t kCosmeticShortDash[] = {6, 3};
constexpr std::uint8_t kCosmeticLongDash[] = {12, 4};
constexpr std::uint8_t kCosmeticDoubleDot[] = {1, 1, 1, 5};

// A zero keeps the on slot of a dot, so that the gaps stay at odd indexes.
constexpr std::uint8_t kGeometricDot[] = {0, 3};
constexpr std::uint8_t kGeometricDash[] = {6, 4};
constexpr std::uint8_t kGeometricDashDot[] = {6, 4, 0, 4};
constexpr std::uint8_t kGeometricDashDotDot[] = {6, 4, 0, 4, 0, 4};
constexpr std::uint8_t kGeometricShortDash[] = {3, 3};
constexpr std::uint8_t kGeometricLongDash[] = {10, 4};
constexpr std::uint8_t kGeometricDoubleDot[] = {0, 2, 0, 5};

} // namespace

std::span<const std::uint8_t> cosmeticPattern(LineStyle style)
{
    switch (style) {
    case LineStyle::Dot: return kCosmeticDot;
    case LineStyle::Dash: return kCosmeticDash;
    case LineStyle::DashDot: return kCosmeticDashDot;
    case LineStyle::DashDotDot: return kCosmeticDashDotDot;
    case LineStyle::ShortDash: return kCosmeticShortDash;
    case LineStyle::LongDash: return kCosmeticLongDash;
    case LineStyle::DoubleDot: return kCosmeticDoubleDot;
    // Both give an empty span, so a caller must tell Null from Solid itself.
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
    case LineStyle::ShortDash: return kGeometricShortDash;
    case LineStyle::LongDash: return kGeometricLongDash;
    case LineStyle::DoubleDot: return kGeometricDoubleDot;
    case LineStyle::Solid:
    case LineStyle::Null: break;
    }
    return {};
}

const PixelPattern& cosmeticPixels(LineStyle style)
{
    // Every line asks for its pattern: each is unrolled once.
    static const auto kPatterns = [] {
        // DoubleDot must stay the highest style value, since the array is sized by it and indexed
        // by style.
        std::array<PixelPattern, std::size_t(LineStyle::DoubleDot) + 1> patterns{};
        for (std::size_t s = 0; s < patterns.size(); ++s) {
            PixelPattern& p = patterns[s];
            bool on = true;
            for (std::uint8_t length : cosmeticPattern(LineStyle(s))) {
                for (int i = 0; i < length; ++i) {
                    // The period doubles as the write position: {6, 3} sets flags 0 to 5, clears 6
                    // to 8 and ends with period 9. An empty pattern leaves it 0, which must not be
                    // used as a divisor.
                    p.on[p.period++] = on;
                }
                on = !on;
            }
        }
        return patterns;
    }();
    return kPatterns[std::size_t(style)];
}

} // namespace desk
