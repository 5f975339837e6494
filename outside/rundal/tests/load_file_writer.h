// Test helper: "r.tmp" as zwilar writes it, with its line loads cut into 500 point loads each.
#pragma once

#include "common/core/number_form.h"
#include "outside/rundal/solver_load_file.h"

#include <string>
#include <utility>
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

inline std::vector<std::string> LoadFileLines(const AxisInput& in) {
    std::vector<std::string> lines{in.axis == 0 ? "0" : "1", Str(in.elasticModulus), Str(in.length),
                                   Str(in.momentOfInertia)};
    std::vector<statics::PointLoad> slots;
    for (const auto& l : in.lineLoads)
        for (const auto& p : Slices(l))
            slots.push_back(p);
    for (const auto& p : in.pointLoads)
        slots.push_back(p);
    slots.resize(kLoadSlots);
    for (const auto& p : slots) {
        lines.push_back(Str(p.force));
        lines.push_back(Str(p.position));
    }
    for (size_t i = 0; i < kSupportSlots; ++i) {
        lines.push_back(Str(i < in.supports.size() ? in.supports[i] : 0.0));
        lines.push_back(i < in.supports.size() ? " 1" : " 0");
    }
    return lines;
}

} // namespace kovalt::rundal::testing
