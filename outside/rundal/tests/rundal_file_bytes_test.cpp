// The files of a biaxial calculation byte for byte: "r.tmp" as the program writes it (every number
// in Str's form) and the three result files of CALCS (the support forces in Str's form, the curves
// as little-endian doubles), each fixed by the fingerprint of its bytes for a few beams.
#include "common/core/files.h"
#include "common/testing/temp_folder.h"
#include "load_file_writer.h"
#include "outside/rundal/contract/axis_result_files.h"
#include "outside/rundal/rundal_calcs.h"

#include <gtest/gtest.h>

#include <memory>

namespace kovalt::rundal {
namespace {

using testing::AxisInput;

/// FNV-1a over the bytes of a file, mixed with its size; 0 when it cannot be read.
uint64_t fingerprint(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!ReadBytes(path, bytes)) return 0;
    uint64_t hash = 1469598103934665603ull;
    for (uint8_t b : bytes)
        hash = (hash ^ b) * 1099511628211ull;
    return hash ^ bytes.size();
}

struct Case {
    const char* name;
    AxisInput beam;
    uint64_t load, lager, mb, biege; ///< fingerprints of r.tmp and the result files
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

AxisInput overhangOfTheSecondAxis() {
    AxisInput in;
    in.axis = 1;
    in.length = 8000;
    in.momentOfInertia = 1943;
    in.supports = {6000, 0, 3500};
    in.pointLoads = {{5000, 4000}, {-1200, 7800}};
    in.lineLoads = {{3, 3, 7000, 500}, {1, 4, 2000, 5500}};
    return in;
}

AxisInput oneDecimalInputsWithoutStiffness() {
    AxisInput in;
    in.length = 1001.4;
    in.momentOfInertia = 0;
    in.supports = {1001.4, 0};
    in.lineLoads = {{0.7, 0.7, 972.2, 29.2}};
    in.pointLoads = {{123.456, 333.3}};
    return in;
}

class RundalFileBytes : public ::testing::TestWithParam<Case> {};

TEST_P(RundalFileBytes, MatchTheirFingerprints) {
    const Case& c = GetParam();
    TempFolder folder;
    auto file = std::make_unique<SolverLoadFile>();
    ASSERT_TRUE(ParseSolverLoadFile(testing::LoadFileLines(c.beam), *file));
    ASSERT_TRUE(WriteSolverLoadFile(folder.file(kSolverLoadFile), *file));
    EXPECT_EQ(fingerprint(folder.file(kSolverLoadFile)), c.load);
    ASSERT_TRUE(CalculateBiaxialAxis());
    EXPECT_EQ(fingerprint(folder.file(SupportForceFileName(c.beam.axis))), c.lager);
    EXPECT_EQ(fingerprint(folder.file(MomentCurveFileName(c.beam.axis))), c.mb);
    EXPECT_EQ(fingerprint(folder.file(DeflectionCurveFileName(c.beam.axis))), c.biege);
}

INSTANTIATE_TEST_SUITE_P(
    Beams, RundalFileBytes,
    ::testing::Values(Case{"FullAxis", testing::FullAxis(), 0xbed9a041b1ccc8f1ull, 0xc1a09716e95bc475ull,
                           0xa1c0a9c536438dc7ull, 0xeff47da8d8e4e11dull},
                      Case{"OverhangOfTheSecondAxis", overhangOfTheSecondAxis(), 0xa44ca0d367142d28ull,
                           0x9a3a03f3f7cc4057ull, 0x847aaf5c7db04c44ull, 0xd353158b3879a8fcull},
                      Case{"OneDecimalInputsWithoutStiffness", oneDecimalInputsWithoutStiffness(),
                           0x2454b47da008fab0ull, 0xe7b62a9957aa6aa4ull, 0x11d06a932cd01272ull,
                           0xa1f4f56ff60d0f6bull},
                      Case{"TinyBeamOfTheSecondAxis", testing::TinyBeamOfTheSecondAxis(),
                           0xecd4fb3070ba7ab6ull, 0x9ee50883add3d787ull, 0x95a5caf111d73be4ull,
                           0x2a19c718a893b2dfull}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
} // namespace kovalt::rundal
