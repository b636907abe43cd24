// What one paint of the chart costs the raster: a full fill of the working client and fifty
// sine curves of 800 points, as the chart's plotter makes them.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "desk/raster/painter.h"

namespace desk {
namespace {

constexpr int kClientWidth = 888;
constexpr int kClientHeight = 650;
constexpr int kCurves = 50;
constexpr int kPoints = 800;

// Curves of the chart's three periods across its three bands, one sample per column.
std::vector<std::vector<Point>> chartCurves()
{
    const int periods[] = {23, 28, 33};
    std::vector<std::vector<Point>> curves;
    for (int c = 0; c < kCurves; ++c) {
        const int band = c % 3;
        const int top = 28 + band * 160;
        const int half = 80;
        const double radians = 6.283190718 / (periods[band] * 22);
        std::vector<Point> points;
        for (int x = 0; x < kPoints; ++x) {
            const int t = x + c * 37;
            const double v = top + half + (half - 3) * std::sin(t * radians + 3.141595359);
            points.push_back({x, int(v)});
        }
        curves.push_back(std::move(points));
    }
    return curves;
}

const LineStyle kStyles[] = {LineStyle::Solid, LineStyle::Dash, LineStyle::DashDot,
                             LineStyle::DashDotDot};

void paintChart(benchmark::State& state, int width, bool dashed)
{
    Bitmap screen(kClientWidth, kClientHeight);
    const auto curves = chartCurves();
    for (auto _ : state) {
        Painter painter(screen, {0, 0}, Region(screen.bounds()));
        painter.fillRect(screen.bounds(), 0);
        for (int c = 0; c < kCurves; ++c) {
            const Pen pen{PenKind::Geometric, dashed ? kStyles[c % 4] : LineStyle::Solid, width,
                          rgb(255, 255, std::uint8_t(c))};
            painter.polyline(curves[std::size_t(c)], pen);
        }
        benchmark::DoNotOptimize(screen.row(0));
        benchmark::ClobberMemory();
    }
}

// The case: pen width 2, solid and dashed curves mixed.
void BM_FillAndFiftyCurves(benchmark::State& state)
{
    paintChart(state, int(state.range(0)), state.range(1) != 0);
}
BENCHMARK(BM_FillAndFiftyCurves)
    ->ArgNames({"width", "dashed"})
    ->Args({2, 1})
    ->Args({2, 0})
    ->Args({1, 1})
    ->Args({3, 1})
    ->Unit(benchmark::kMicrosecond);

void BM_FillOnly(benchmark::State& state)
{
    Bitmap screen(kClientWidth, kClientHeight);
    for (auto _ : state) {
        Painter painter(screen, {0, 0}, Region(screen.bounds()));
        painter.fillRect(screen.bounds(), 0);
        benchmark::DoNotOptimize(screen.row(0));
    }
}
BENCHMARK(BM_FillOnly)->Unit(benchmark::kMicrosecond);

// A one-day scroll of the chart (22 pixels) and the repaint of the strip it uncovers: only
// the strip's columns of every curve are drawn.
void BM_ScrollOneDay(benchmark::State& state)
{
    Bitmap screen(kClientWidth, kClientHeight);
    const auto curves = chartCurves();
    const Rect chart{33, 28, 792, 580};
    for (auto _ : state) {
        Painter whole(screen, {0, 0}, Region(chart));
        whole.moveArea(chart, -22, 0);
        const Rect strip{chart.right - 22, chart.top, chart.right, chart.bottom};
        Painter painter(screen, {0, 0}, Region(strip));
        painter.fillRect(strip, 0);
        for (int c = 0; c < kCurves; ++c) {
            const Pen pen{PenKind::Geometric, kStyles[c % 4], 2, rgb(255, 255, 0)};
            std::span<const Point> columns(curves[std::size_t(c)].data() + strip.left, 22);
            painter.polyline(columns, pen);
        }
        benchmark::DoNotOptimize(screen.row(0));
    }
}
BENCHMARK(BM_ScrollOneDay)->Unit(benchmark::kMicrosecond);

// The text of one paint of the chart: day numbers under 39 ticks, a few month labels, the
// amplitude labels and legend initials, opaque on black in the system font.
void BM_ChartTexts(benchmark::State& state)
{
    Bitmap screen(kClientWidth, kClientHeight);
    const Pixel black = 0;
    const std::u32string days[] = {U"7", U"18", U"29", U"05/1996", U"+\u00BD", U"JD"};
    for (auto _ : state) {
        Painter painter(screen, {0, 0}, Region(screen.bounds()));
        for (int i = 0; i < 60; ++i) {
            painter.text({(i * 22) % 800, 530 + (i % 3) * 21}, days[i % 6], systemFont(),
                         rgb(0, 255, 0), &black);
        }
        benchmark::DoNotOptimize(screen.row(0));
    }
}
BENCHMARK(BM_ChartTexts)->Unit(benchmark::kMicrosecond);

// An update region gathering three hundred small invalidations, then clipped to a window
// and cut by a covering one, as a busy screen does.
void BM_RegionOfThreeHundredRectangles(benchmark::State& state)
{
    std::vector<Rect> rects;
    for (int i = 0; i < 300; ++i) {
        const int x = (i * 97) % 900;
        const int y = (i * 61) % 700;
        rects.push_back(Rect::fromSize(x, y, 10 + i % 40, 8 + i % 30));
    }
    for (auto _ : state) {
        Region region;
        for (const Rect& r : rects) {
            region.unite(r);
        }
        region.intersect(Rect{50, 50, 850, 650});
        region.subtract(Rect{300, 200, 600, 400});
        benchmark::DoNotOptimize(region.rects().data());
    }
}
BENCHMARK(BM_RegionOfThreeHundredRectangles)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace desk
