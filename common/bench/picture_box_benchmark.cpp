// Time of drawing a 1000-point curve into a result picture (cleared, drawn, read back): in one
// go, stroke by stroke, and as single points.
#include "common/ui/look.h"
#include "common/ui/picture_box.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace {

std::vector<QPointF> curve() {
    std::vector<QPointF> points;
    for (int i = 0; i < 1000; ++i)
        points.emplace_back(570 - i * 0.5, 65 + 39 * std::sin(i * 0.013) * std::cos(i * 0.0041));
    return points;
}

/// A picture of the results window's size and scale.
void setUp(kovalt::PictureBox& box) {
    box.setSunkenBorder(true);
    box.resize(kovalt::Tw(9135), kovalt::Tw(1890));
    box.setScaleTwips(15, 0, 11.438220, 13.764596);
    box.cls();
}

/// Clears the picture, draws the curve and reads the picture back, as a results window does.
template <class Draw> void drawRepeatedly(benchmark::State& state, Draw draw) {
    kovalt::PictureBox box;
    setUp(box);
    const std::vector<QPointF> points = curve();
    for (auto _ : state) {
        box.cls();
        draw(box, points);
        benchmark::DoNotOptimize(box.image().constBits());
    }
}

void CurveAsOnePolyline(benchmark::State& state) {
    drawRepeatedly(state, [](kovalt::PictureBox& box, const std::vector<QPointF>& points) {
        box.polyline(points, kovalt::QBColor(12));
    });
}
BENCHMARK(CurveAsOnePolyline)->Unit(benchmark::kMillisecond);

void CurveStrokeByStroke(benchmark::State& state) {
    drawRepeatedly(state, [](kovalt::PictureBox& box, const std::vector<QPointF>& points) {
        for (size_t i = 1; i < points.size(); ++i)
            box.line(points[i - 1].x(), points[i - 1].y(), points[i].x(), points[i].y(), kovalt::QBColor(12));
    });
}
BENCHMARK(CurveStrokeByStroke)->Unit(benchmark::kMillisecond);

void CurvePointByPoint(benchmark::State& state) {
    drawRepeatedly(state, [](kovalt::PictureBox& box, const std::vector<QPointF>& points) {
        for (const QPointF& p : points)
            box.pset(p.x(), p.y(), kovalt::QBColor(12));
    });
}
BENCHMARK(CurvePointByPoint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
