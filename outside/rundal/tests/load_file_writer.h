// Test helper: "r.tmp" as zwilar writes it, with its line loads cut into 500 point loads each.
#pragma once

#include "outside/rundal/contract/solver_load_file.h"
#include "outside/statics/beam_model.h"

#include <memory>
#include <string>
#include <vector>

namespace kovalt::rundal::testing {

struct AxisInput {
    int axis = 0;
    double elasticModulus = 210000, length = 0, momentOfInertia = 0; // N/mm^2, mm, cm^4
    std::vector<statics::PointLoad> pointLoads;
    std::vector<statics::LineLoad> lineLoads;
    std::vector<double> supports; // d [mm], at most four
};

/// 500 slices of a trapezoid, each a point load of the slice's area at its centroid.
inline std::vector<statics::PointLoad> Slices(const statics::LineLoad& l) {
    std::vector<statics::PointLoad> out;
    const double w = l.length / 500;
    double a = l.q1;
    for (int k = 1; k <= 500; ++k) {
        const double b = l.q1 + k * (l.q2 - l.q1) / 500;
        out.push_back({w * (a + b) / 2, l.position + k * w - w * (2 * a + b) / (3 * (a + b))});
        a = b;
    }
    return out;
}

/// The largest axis zwilar sends: three line loads over the whole beam and six point loads
/// (1506 point loads in all) on four supports.
inline AxisInput FullAxis() {
    AxisInput in;
    in.length = 9000;
    in.momentOfInertia = 5790;
    in.supports = {9000, 6100, 2500, 0};
    in.lineLoads = {{2, 2, 9000, 0}, {0, 5, 3000, 1000}, {4, 1, 2500, 6000}};
    for (int i = 0; i < 6; ++i)
        in.pointLoads.push_back({1000.0 * (i + 1), 700.0 + 1400 * i});
    return in;
}

/// A beam of a third of a metre with a tiny I and loads of very different size.
inline AxisInput TinyBeamOfTheSecondAxis() {
    AxisInput in;
    in.axis = 1;
    in.elasticModulus = 70000;
    in.length = 0.3;
    in.momentOfInertia = 1e-7;
    in.supports = {0.3, 0.1};
    in.pointLoads = {{1e-3, 0.05}, {7e5, 0.2}};
    return in;
}

inline std::vector<std::string> LoadFileLines(const AxisInput& in) {
    auto file = std::make_unique<SolverLoadFile>();
    file->axis = in.axis;
    file->elasticModulus = in.elasticModulus;
    file->length = in.length;
    file->momentOfInertia = in.momentOfInertia;
    size_t slot = 0;
    auto put = [&](const statics::PointLoad& p) { file->loads.at(slot++) = {p.force, p.position}; };
    for (const auto& l : in.lineLoads)
        for (const auto& p : Slices(l))
            put(p);
    for (const auto& p : in.pointLoads)
        put(p);
    for (size_t i = 0; i < in.supports.size(); ++i)
        file->supports.at(i) = {in.supports[i], true};
    return SolverLoadLines(*file);
}

} // namespace kovalt::rundal::testing
