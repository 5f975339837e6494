// zwilar's model of one calculation: the 60 input texts of the main window, the beam data, supports
// and loads read from them by the input check, and the loads cut into point loads for the solver.
// The x axis is bending about x (Ix, loads Fy, qy); the y axis bending about y (Iy, loads Fx, qx).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

namespace kovalt::zwilar {

inline constexpr int kFieldCount = 60;
/// The texts of the fields eingabe(0..59), as the main window shows them.
using InputFields = std::array<std::string, kFieldCount>;

enum class Axis { X = 0, Y = 1 };

inline constexpr int kSupportSlots = 4;   ///< supports A..D per axis
inline constexpr int kPointLoadRows = 6;  ///< point loads per axis
inline constexpr int kLineLoadRows = 3;   ///< trapezoidal line loads per axis
inline constexpr int kSlicesPerRow = 500; ///< point loads a line load is cut into
inline constexpr size_t kLoadListSlots = 1507;

// Field indices. The y-axis fields lie kAxisFieldOffset after their x-axis twins.
inline constexpr int kFieldLength = 0;      ///< L [mm]
inline constexpr int kFieldModulus = 1;     ///< E [N/mm^2]
inline constexpr int kAxisFieldOffset = 29; ///< y-axis field = x-axis field + 29
inline constexpr int FieldBase(Axis a) {
    return a == Axis::X ? 0 : kAxisFieldOffset;
}
/// I [cm^4] of the axis: 2 or 31.
inline constexpr int InertiaField(Axis a) {
    return 2 + FieldBase(a);
}
/// Support i (0..3 for A..D) [mm]: 3..6 or 32..35.
inline constexpr int SupportField(Axis a, int i) {
    return 3 + FieldBase(a) + i;
}
/// Point-load row k (0..5): force [N] 7, 9, .. or 36, 38, ..; distance [mm] the field after.
inline constexpr int ForceField(Axis a, int k) {
    return 7 + FieldBase(a) + 2 * k;
}
inline constexpr int PointDistField(Axis a, int k) {
    return ForceField(a, k) + 1;
}
/// Line-load row r (0..2), column j: 0 q1 [N/mm], 1 q2 [N/mm], 2 ql [mm], 3 d [mm].
inline constexpr int LineLoadField(Axis a, int r, int j) {
    return 19 + FieldBase(a) + 4 * r + j;
}

/// Module1's model variables, by their names in the program.
struct Model {
    double BeamLength = 0;       ///< L [mm]
    double ElasticModulus = 0;   ///< E [N/mm^2]
    double MomentOfInertiaX = 0; ///< Ix [cm^4]
    double MomentOfInertiaY = 0; ///< Iy [cm^4]
    /// Supports packed from entry 0 in field order [mm]; entry 4 is never written.
    std::array<double, 5> SupportDistX{}, SupportDistY{};
    std::array<int16_t, 5> SupportUsedX{}, SupportUsedY{};
    /// Point-load rows 0..5 [N], [mm]; entry 6 stays 0.
    std::array<double, 7> PointForceX{}, PointDistX{}, PointForceY{}, PointDistY{};
    /// Line-load rows 0..2: q1, q2 [N/mm], ql, d [mm]; entry 3 stays 0.
    std::array<double, 4> LineLoadQ1X{}, LineLoadQ2X{}, LineLoadLengthX{}, LineLoadDistX{};
    std::array<double, 4> LineLoadQ1Y{}, LineLoadQ2Y{}, LineLoadLengthY{}, LineLoadDistY{};
    /// The loads cut into point loads [N], [mm] (filled by the load cutting).
    std::array<double, kLoadListSlots> LoadListForceX{}, LoadListDistX{}, LoadListForceY{}, LoadListDistY{};
};

/// The arrays of one axis, so that one routine serves both.
template <bool Const> struct AxisArrays {
    template <typename T> using Ref = std::conditional_t<Const, const T&, T&>;
    Ref<double> MomentOfInertia;
    Ref<std::array<double, 5>> SupportDist;
    Ref<std::array<int16_t, 5>> SupportUsed;
    Ref<std::array<double, 7>> PointForce;
    Ref<std::array<double, 7>> PointDist;
    Ref<std::array<double, 4>> LineLoadQ1;
    Ref<std::array<double, 4>> LineLoadQ2;
    Ref<std::array<double, 4>> LineLoadLength;
    Ref<std::array<double, 4>> LineLoadDist;
    Ref<std::array<double, kLoadListSlots>> LoadListForce;
    Ref<std::array<double, kLoadListSlots>> LoadListDist;
};
using AxisOf = AxisArrays<false>;
using ConstAxisOf = AxisArrays<true>;

/// The arrays of axis a of a model (const or not).
template <typename M> AxisArrays<std::is_const_v<M>> AxisData(M& m, Axis a) {
    const bool x = a == Axis::X;
    return {x ? m.MomentOfInertiaX : m.MomentOfInertiaY,
            x ? m.SupportDistX : m.SupportDistY,
            x ? m.SupportUsedX : m.SupportUsedY,
            x ? m.PointForceX : m.PointForceY,
            x ? m.PointDistX : m.PointDistY,
            x ? m.LineLoadQ1X : m.LineLoadQ1Y,
            x ? m.LineLoadQ2X : m.LineLoadQ2Y,
            x ? m.LineLoadLengthX : m.LineLoadLengthY,
            x ? m.LineLoadDistX : m.LineLoadDistY,
            x ? m.LoadListForceX : m.LoadListForceY,
            x ? m.LoadListDistX : m.LoadListDistY};
}

} // namespace kovalt::zwilar
