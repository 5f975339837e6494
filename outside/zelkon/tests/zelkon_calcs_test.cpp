// CALCS of libzelkon in a folder of its own: the result lines, the curve files, refusals, and the
// exported function of the built library.
#include "common/core/binary.h"
#include "common/core/files.h"
#include "common/core/number_form.h"
#include "common/testing/temp_folder.h"
#include "largest_beam.h"
#include "outside/rounding/rounding_rule.h"
#include "outside/zelkon/beam_input.h"
#include "outside/zelkon/contract/beam_data_file.h"
#include "outside/zelkon/contract/serg_layout.h"
#include "outside/zelkon/zelkon_calcs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <dlfcn.h>
#include <limits>

namespace kovalt::zelkon {
namespace {

constexpr double L = 6000, E = 210000, I = 8356, P = 10000;
const double EI = E * I * 1e4;

// Formats an expected value as the result lines do (rounded to kDigits places, then Str), so it
// can be compared with a line as text.
std::string rounded(double v) {
    return Str(RoundDecimal(v, kDigits));
}

/// A simply supported beam with a central point load; dx1 at the load, dx2 at a quarter.
BeamDataRecord centralLoad() {
    BeamDataRecord r;
    r.length = L;
    r.elasticModulus = E;
    r.momentOfInertia = I;
    // The third evaluation point is switched off by evalGiven, so only dx1 (mid-span) and dx2
    // (quarter span) are given.
    r.evalX = {3000, 1500, 0};
    r.evalGiven = {1, 1, 0};
    // One support at each end. The right end 6000 is listed first, matching the descending bearing
    // rows the result lines show.
    r.supports[0] = L;
    r.supports[1] = 0;
    // A point load is a pair of force and position: 10000 at L/2 = 3000.
    r.pointLoads[0] = P;
    r.pointLoads[1] = L / 2;
    return r;
}

class ZelkonCalcs : public ::testing::Test {
  protected:
    // A failed write is reported but the solver still runs. Its return value alone says whether
    // result files were written.
    bool calculate(const BeamDataRecord& r) {
        EXPECT_TRUE(WriteBeamData(folder.file(kBeamDataFile), r));
        return CalculateUniaxialBeam();
    }
    std::vector<std::string> resultLines() {
        std::vector<std::string> lines;
        EXPECT_TRUE(ReadTextLines(folder.file(kResultFile), lines));
        return lines;
    }
    // Reads a curve file as consecutive 16-bit words via GetInt16. The i + 1 < size bound drops an
    // odd trailing byte.
    std::vector<int16_t> words(const char* name) {
        std::vector<uint8_t> bytes;
        EXPECT_TRUE(ReadBytes(folder.file(name), bytes));
        std::vector<int16_t> out;
        for (size_t i = 0; i + 1 < bytes.size(); i += 2)
            out.push_back(GetInt16(&bytes[i]));
        return out;
    }
    // True if any of the four outputs exists. The refusal tests use it to check that a failed
    // calculation leaves none behind.
    bool anyResultFile() {
        for (const char* name : {kResultFile, kShearCurveFile, kMomentCurveFile, kDeflectionCurveFile})
            if (FileExists(ResolveInFolder(folder.path(), name))) return true;
        return false;
    }
    TempFolder folder;
};

// Reactions P/2 = 5000 read " 5" and the moment P·L/4 = 1.5e7 reads " 15000", so these values show
// divided by 1000. Positive numbers carry a leading blank.
TEST_F(ZelkonCalcs, ResultLinesFitTheCaptions) {
    ASSERT_TRUE(calculate(centralLoad()));
    const auto lines = resultLines();
    ASSERT_EQ(lines.size(), 116u);
    // The mid-span deflection P·L³/(48·EI) = 2.16e15 / 8.42e14 ≈ 2.5645 before rounding. The
    // quarter-point value below is 11/16 of it, ≈ 1.763.
    const std::string f = rounded(P * L * L * L / (48 * EI));
    const std::vector<std::pair<int, std::string>> expected{
        {0, " 5"},       {1, " 3000"},   {2, "-5"},
        {3, " 1500"},    {4, ""},        {5, ""},
        {6, " 5"},       {7, " 6000"},   {8, " 0"},
        {9, " 5"},       {10, " 6000"},  {11, " 0"},
        {12, " 5"},      {13, " 0"},     {14, ""},
        {43, ""},        {50, " 15000"}, {51, f},
        {52, " 3000"},   {53, " 7500"},  {54, rounded(11 * P * L * L * L / (768 * EI))},
        {55, " 1500"},   {56, ""},       {57, ""},
        {58, ""},        {59, " 15000"}, {60, " 3000"},
        {61, f},         {62, " 3000"},  {63, ""},
        {65, ""},        {111, f},       {112, " 3000"},
        {113, " 15000"}, {114, " 3000"}, {115, ""}};
    for (const auto& [line, text] : expected)
        EXPECT_EQ(lines[line], text) << "line " << line;
    // The largest deflection is also checked as a number, not just as text.
    EXPECT_DOUBLE_EQ(Val(lines[kLargestDeflectionLine]), RoundDecimal(P * L * L * L / (48 * EI), kDigits));
}

TEST_F(ZelkonCalcs, SimpleSupportsAtTheEndsCarryExactlyNoMomentAtAnyMagnitude) {
    // The forces reach 1e25, where any integration noise grows with the load. The end lines must
    // still read exactly " 0", whatever the size of that noise.
    for (double force : {1e4, 1e20, 1e25}) {
        BeamDataRecord r = centralLoad();
        r.pointLoads[0] = force;
        r.pointLoads[1] = 1000; // off centre: the integration leaves noise
        ASSERT_TRUE(calculate(r));
        const auto lines = resultLines();
        EXPECT_EQ(lines[BearingMomentLine(0)], " 0") << force;
        EXPECT_EQ(lines[BearingMomentLine(1)], " 0") << force;
    }
}

TEST_F(ZelkonCalcs, FileEndsEveryLineWithCrLfAndLeavesTheBeamDataFile) {
    ASSERT_TRUE(calculate(centralLoad()));
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadBytes(folder.file(kResultFile), bytes));
    size_t crlf = 0;
    // Counts the CR LF pairs. Together with the count of every '\n' being 116, this shows that
    // each of the 116 lines, the last included, ends in CR LF and none in a bare LF.
    for (size_t i = 0; i + 1 < bytes.size(); ++i)
        crlf += bytes[i] == '\r' && bytes[i + 1] == '\n';
    EXPECT_EQ(crlf, 116u);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 116);
    EXPECT_TRUE(FileExists(folder.file(kBeamDataFile)));
}

// Ten supports at 600 + 1000·(7i mod 10) + 37i are distinct and lie inside 12000. With both ends
// clamped, row 0 holds 12000 and row 11 holds 0, and positions fall strictly from one row to the
// next.
TEST_F(ZelkonCalcs, LargestBeamFillsEveryBearingRowAndKeepsTwelveExtremes) {
    ASSERT_TRUE(calculate(testing::LargestBeam()));
    const auto lines = resultLines();
    EXPECT_EQ(lines[BearingPositionLine(0)], " 12000");
    EXPECT_EQ(lines[BearingPositionLine(11)], " 0");
    for (int r = 1; r < kBearingRows; ++r)
        EXPECT_GT(Val(lines[BearingPositionLine(r - 1)]), Val(lines[BearingPositionLine(r)])) << "row " << r;
    // In simb and simd, word 0 counts the numbered points. Numbered point p has its x at word 1005
    // + 2p, so 1007 words come before the numbered pairs.
    const auto simb = words(kMomentCurveFile), simd = words(kDeflectionCurveFile);
    EXPECT_EQ(words(kShearCurveFile).size(), 1008u);
    ASSERT_EQ(simb[0], kMaxNumberedPoints); // more local extremes than rows: the 12 largest
    ASSERT_EQ(simb.size(), 1007u + 2 * static_cast<size_t>(simb[0]));
    ASSERT_EQ(simd.size(), 1007u + 2 * static_cast<size_t>(simd[0]));
    for (int p = 1; p <= simb[0]; ++p) { // the numbered circles are the extreme rows
        const double d = Val(lines[ExtremeMomentPositionLine(p)]);
        // CurveX maps a beam position to the diagram's x. A tolerance of 1 allows for rounding to
        // a whole word.
        EXPECT_NEAR(simb[1005 + 2 * p], CurveX(d, 12000), 1) << "point " << p;
        if (p > 1) {
            // Numbered points follow the extreme rows, in order of falling position.
            EXPECT_GT(Val(lines[ExtremeMomentPositionLine(p - 1)]), d);
        }
    }
    for (int p = 1; p <= simd[0]; ++p)
        EXPECT_NEAR(simd[1005 + 2 * p], CurveX(Val(lines[ExtremeDeflectionPositionLine(p)]), 12000), 1);
    // Extreme rows past simd's count stay empty.
    for (int p = simd[0] + 1; p <= kExtremeRows; ++p)
        EXPECT_EQ(lines[ExtremeDeflectionLine(p)], "");
}

// After subtracting the reader's shifts, every x must lie in 35..535 and every y in 21..108, for
// both the small beam and the largest one.
TEST_F(ZelkonCalcs, EveryCoordinateLiesInsideTheDiagramFrameAfterTheReadersShift) {
    for (const BeamDataRecord& r : {centralLoad(), testing::LargestBeam()}) {
        ASSERT_TRUE(calculate(r));
        for (const char* name : {kShearCurveFile, kMomentCurveFile, kDeflectionCurveFile}) {
            const auto w = words(name);
            const size_t first = name == kShearCurveFile ? 0 : 1; // simb, simd: word 1 is the count
            for (size_t i = first; i + 1 < w.size(); i += 2) {
                EXPECT_GE(w[i] - kReaderShiftX, 35);
                EXPECT_LE(w[i] - kReaderShiftX, 535);
                EXPECT_GE(w[i + 1] - kReaderShiftY, 21);
                EXPECT_LE(w[i + 1] - kReaderShiftY, 108);
            }
        }
    }
}

TEST_F(ZelkonCalcs, CurvesSpanTheBeamWithTheirLargestValueFortyUnitsFromTheZeroLine) {
    // x runs from 70 to 570, 500 units for a span of 6000, so mid-span lands at 320. The zero line
    // is at 240, and the largest magnitude maps to 40 units from it.
    ASSERT_TRUE(calculate(centralLoad()));
    const auto simq = words(kShearCurveFile), simb = words(kMomentCurveFile);
    EXPECT_EQ(simq[0], 70);          // left end first
    EXPECT_EQ(simq[1004], 570);      // right end last
    EXPECT_EQ(simq[1], 240 + 40);    // +P/2 below the zero line
    EXPECT_EQ(simq[1005], 240 - 40); // -P/2 above it
    EXPECT_EQ(simb[1005], 320);      // Mbmax at x = 320 (mid-span) ...
    EXPECT_EQ(simb[1006], 280);      // ... 40 units below the zero line
    EXPECT_EQ(simb[2], 240);         // no moment at the left support
}

// With I = 0, forces and moments are still listed, but every deflection line is empty. simd keeps
// 1007 words with a count of 0 and all its y words on kZeroLineY.
TEST_F(ZelkonCalcs, WithoutStiffnessForcesStayAndDeflectionsAreEmpty) {
    BeamDataRecord r = centralLoad();
    r.momentOfInertia = 0;
    ASSERT_TRUE(calculate(r));
    const auto lines = resultLines();
    EXPECT_EQ(lines[BearingForceLine(0)], " 5");
    EXPECT_EQ(lines[kLargestMomentLine], " 15000");
    for (int line :
         {EvalDeflectionLine(0), EvalDeflectionLine(1), ExtremeDeflectionLine(1),
          ExtremeDeflectionPositionLine(1), kLargestDeflectionLine, kLargestDeflectionPositionLine})
        EXPECT_EQ(lines[line], "") << "line " << line;
    const auto simd = words(kDeflectionCurveFile);
    ASSERT_EQ(simd.size(), 1007u);
    EXPECT_EQ(simd[0], 0);
    for (size_t i = 2; i < simd.size(); i += 2)
        EXPECT_EQ(simd[i], kZeroLineY);
}

// name labels the test instance and PrintTo. spoil changes one thing on the solvable central-load
// beam.
struct SpoiledBeam {
    const char* name;
    std::function<void(BeamDataRecord&)> spoil;
};

void PrintTo(const SpoiledBeam& beam, std::ostream* os) {
    *os << beam.name;
}

class ZelkonRefusals : public ZelkonCalcs, public ::testing::WithParamInterface<SpoiledBeam> {};

TEST_P(ZelkonRefusals, LeaveNoResultFile) {
    // The first calculation leaves result files, so the refusal must also remove them.
    // CalculateUniaxialBeam deletes its outputs before it reads the beam data.
    ASSERT_TRUE(calculate(centralLoad())); // results of an earlier calculation
    BeamDataRecord r = centralLoad();
    GetParam().spoil(r);
    EXPECT_FALSE(calculate(r));
    EXPECT_FALSE(anyResultFile());
}

INSTANTIATE_TEST_SUITE_P(
    Beams, ZelkonRefusals,
    ::testing::Values(
        SpoiledBeam{"OneSupportAndNoClamp", [](BeamDataRecord& r) { r.supports[1] = kEmptySupport; }},
        SpoiledBeam{"TwoCoincidentSupports", [](BeamDataRecord& r) { r.supports[1] = r.supports[0]; }},
        SpoiledBeam{"NotANumberInALoad",
                    [](BeamDataRecord& r) { r.pointLoads[0] = std::numeric_limits<double>::quiet_NaN(); }},
        SpoiledBeam{"InfiniteLength", [](BeamDataRecord& r) { r.length = HUGE_VAL; }},
        SpoiledBeam{"NegativeMomentOfInertia", [](BeamDataRecord& r) { r.momentOfInertia = -1; }},
        SpoiledBeam{"UnknownFileVersion", [](BeamDataRecord& r) { r.version = 30; }},
        SpoiledBeam{"DeflectionsBeyondTheRangeOfNumbers",
                    [](BeamDataRecord& r) {
                        r.elasticModulus = 1e-300;
                        r.momentOfInertia = 1e-10;
                    }},
        SpoiledBeam{"SupportBeyondTheBeam", [](BeamDataRecord& r) { r.supports[0] = L + 1; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZelkonCalcs, MissingBeamDataFileLeavesNoResultFile) {
    // Nothing was written to the folder, so reading the beam data fails before any result exists.
    EXPECT_FALSE(CalculateUniaxialBeam());
    EXPECT_FALSE(anyResultFile());
}

TEST_F(ZelkonCalcs, ExportedCalcsOfTheBuiltLibrary) {
    folder.copyFromBuild("libzelkon.so");
    // Loads the built library from the temp folder with all symbols resolved at once and kept
    // local.
    void* library = dlopen(folder.file("libzelkon.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    // CALCS takes and returns int16_t: 0 when the files were written, 1 when none were.
    auto calcs = reinterpret_cast<int16_t (*)(int16_t)>(dlsym(library, "CALCS"));
    ASSERT_NE(calcs, nullptr);
    ASSERT_TRUE(WriteBeamData(folder.file(kBeamDataFile), centralLoad()));
    EXPECT_EQ(calcs(0), 0);
    EXPECT_EQ(resultLines().size(), 116u);
    BeamDataRecord mechanism = centralLoad();
    // With the right-end support emptied, only the support at 0 remains and neither end is
    // clamped. The beam cannot carry its load, so CALCS returns 1.
    mechanism.supports[0] = kEmptySupport;
    ASSERT_TRUE(WriteBeamData(folder.file(kBeamDataFile), mechanism));
    EXPECT_EQ(calcs(0), 1);
    EXPECT_FALSE(anyResultFile());
    dlclose(library);
}

} // namespace
} // namespace kovalt::zelkon
