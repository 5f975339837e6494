// Reading the solver's result files: the lines, the curve words and their shift, the deletions,
// and every failure with the files it leaves behind.
#include "beam_uniaxial/core/solver_results.h"

#include "common/core/binary.h"
#include "common/core/files.h"
#include "common/testing/temp_folder.h"

#include <gtest/gtest.h>

namespace kovalt::zazidid {
namespace {

// Packs each value as one 16-bit word, then pads with zero words up to count words; with count 0
// or fewer words than given, nothing is added, so words({600, 240}, 1008) gives 2016 bytes.
std::vector<uint8_t> words(std::initializer_list<int16_t> values, size_t count = 0) {
    std::vector<uint8_t> bytes;
    for (int16_t v : values)
        PutInt16(bytes, v);
    while (bytes.size() < 2 * count)
        PutInt16(bytes, 0);
    return bytes;
}

// Each test gets its own folder; results keeps what it holds across several read calls within one
// test.
class SolverResultsTest : public testing::Test {
  protected:
    TempFolder folder;
    SolverResults results;

    void write(const std::string& name, const std::vector<uint8_t>& bytes) {
        ASSERT_TRUE(WriteBytesAtomic(folder.file(name), bytes));
    }
    void writeLines(int count) {
        std::vector<std::string> lines;
        for (int i = 0; i < count; ++i)
            lines.push_back(" " + std::to_string(i) + ".5");
        ASSERT_TRUE(WriteTextLinesAtomic(folder.file("SERG.TMP"), lines));
    }
    // A complete calculation's files: the beam file, 116 lines and three curves.
    void writeAll() {
        write("WORKSTA.CAL", std::vector<uint8_t>(944));
        writeLines(116);
        // The word counts 1008, 1011 and 1007 come back as element 0 of each array, so each
        // curve's count is told apart from the others.
        write("SIMQ.TMP", words({600, 240}, 1008));
        write("SIMB.TMP", words({2, 570, 240, 70, 200}, 1011));
        write("SIMD.TMP", words({0, 570, 280}, 1007));
    }
    bool exists(const std::string& name) const { return FileExists(ResolveInFolder(folder.path(), name)); }
    bool read() { return ReadSolverResults(folder.path(), results); }
};

TEST_F(SolverResultsTest, ReadsLinesAndShiftedWordsAndDeletesEveryFile) {
    writeAll();
    results.ShearCurvePoints[1015] = 7; // from an earlier calculation
    ASSERT_TRUE(read());
    EXPECT_EQ(results.ResultLines[0], " 0.5");
    EXPECT_EQ(results.ResultLines[115], " 115.5");
    // Padding words of 0 come out as -35 in x places and -175 in y places; for the shear curve x
    // sits at the odd elements, so element 1008 is a y.
    EXPECT_EQ(results.ShearCurvePoints[0], 1008); // a "simq.tmp" of 2016 bytes
    EXPECT_EQ(results.ShearCurvePoints[1], 565);  // 600 - 35
    EXPECT_EQ(results.ShearCurvePoints[2], 65);   // 240 - 175
    EXPECT_EQ(results.ShearCurvePoints[3], -35);
    EXPECT_EQ(results.ShearCurvePoints[1008], -175);
    EXPECT_EQ(results.ShearCurvePoints[1015], 0) << "the arrays are emptied before reading";
    EXPECT_EQ(results.MomentCurvePoints[0], 1011);
    EXPECT_EQ(results.MomentCurvePoints[1], 2) << "the count of numbered points is not shifted";
    // The moment curve's words start one element later, after the unshifted count, so its x values
    // sit at even elements: 570 - 35 = 535, 70 - 35 = 35, 200 - 175 = 25.
    EXPECT_EQ(results.MomentCurvePoints[2], 535);
    EXPECT_EQ(results.MomentCurvePoints[3], 65);
    EXPECT_EQ(results.MomentCurvePoints[4], 35);
    EXPECT_EQ(results.MomentCurvePoints[5], 25);
    EXPECT_EQ(results.MomentCurvePoints[1011], -175);
    // Element 1012 lies past the last word, so it stays 0 and is not shifted.
    EXPECT_EQ(results.MomentCurvePoints[1012], 0);
    // The deflection curve puts y at element 3, so 280 - 175 = 105.
    EXPECT_EQ(results.DeflectionCurvePoints[3], 105);
    for (const char* name : {"WORKSTA.CAL", "SERG.TMP", "SIMQ.TMP", "SIMB.TMP", "SIMD.TMP"})
        EXPECT_FALSE(exists(name)) << name;
}

TEST_F(SolverResultsTest, ShortResultLinesLeaveTheResultFiles) {
    writeAll();
    writeLines(115);
    // One line short fails the read; the beam file is deleted even so, while the four result files
    // stay for a look.
    EXPECT_FALSE(read());
    EXPECT_FALSE(exists("WORKSTA.CAL"));
    for (const char* name : {"SERG.TMP", "SIMQ.TMP", "SIMB.TMP", "SIMD.TMP"})
        EXPECT_TRUE(exists(name)) << name;
}

TEST_F(SolverResultsTest, ResultLinesHoldNumbersOrNothing) {
    const struct {
        const char* line;
        bool taken;
    } cases[] = {{"", true},         {" 0", true},           {"-.25", true},
                 {" 1.5E+15", true}, {" 1E-05", true},       {" 1.79769313486232E+308", true},
                 {"inf", false},     {" nan", false},        {"-inf", false},
                 {" 1.5x", false},   {"\x01\xd5inf", false}, {" 2 3", false},
                 {"-", false},       {" .", false}};
    for (const auto& c : cases) {
        // Every case writes all files afresh, since a taken read deletes them; the other 115 lines
        // hold " 1.5".
        writeAll();
        std::vector<std::string> lines(116, " 1.5");
        lines[57] = c.line;
        ASSERT_TRUE(WriteTextLinesAtomic(folder.file("SERG.TMP"), lines));
        EXPECT_EQ(read(), c.taken) << c.line;
        EXPECT_EQ(exists("SERG.TMP"), !c.taken) << "a refused file is left for a look: " << c.line;
        if (c.taken) {
            // A taken line is kept as its exact text, not reformatted.
            EXPECT_EQ(results.ResultLines[57], c.line);
        }
    }
}

TEST_F(SolverResultsTest, MissingBeamFileOrResultLinesFail) {
    writeAll();
    DeleteFile(folder.file("WORKSTA.CAL"));
    EXPECT_FALSE(read()) << "the solver leaves the beam file; without it the results are not this beam's";
    EXPECT_TRUE(exists("SERG.TMP"));
    writeAll();
    // Without the result lines the read fails too, and the curve files are left in place.
    DeleteFile(folder.file("SERG.TMP"));
    EXPECT_FALSE(read());
    EXPECT_TRUE(exists("SIMQ.TMP"));
}

TEST_F(SolverResultsTest, MissingCurveFileReadsEmpty) {
    writeAll();
    DeleteFile(folder.file("SIMB.TMP"));
    ASSERT_TRUE(read());
    EXPECT_EQ(results.MomentCurvePoints[0], 0);
    // A missing curve file is no failure: its array stays all zero, count included.
    EXPECT_EQ(results.MomentCurvePoints[2], 0) << "unread words stay 0 and unshifted";
    EXPECT_EQ(results.DeflectionCurvePoints[0], 1007);
}

TEST_F(SolverResultsTest, NamesInAnyCase) {
    writeAll();
    std::vector<uint8_t> shear;
    ASSERT_TRUE(ReadBytes(folder.file("SIMQ.TMP"), shear));
    DeleteFile(folder.file("SIMQ.TMP"));
    // The curve file is found and deleted under a lowercase name too.
    write("simq.tmp", shear);
    ASSERT_TRUE(read());
    EXPECT_EQ(results.ShearCurvePoints[1], 565);
    EXPECT_FALSE(exists("simq.tmp"));
}

TEST_F(SolverResultsTest, MoreWordsThanTheArrayHoldsFail) {
    writeAll();
    // One word more than the moment array takes fails the read without taking any of that file,
    // leaves it and the deflection file after it, and keeps the shear curve already read.
    write("SIMB.TMP", words({2}, kMomentCurveWords + 1));
    EXPECT_FALSE(read());
    EXPECT_EQ(results.ShearCurvePoints[1], 565) << "what was read before the failure stays";
    EXPECT_EQ(results.MomentCurvePoints[0], 0) << "nothing of the refused file is taken";
    EXPECT_TRUE(exists("SIMB.TMP"));
    EXPECT_TRUE(exists("SIMD.TMP"));

    writeAll();
    // Exactly kMomentCurveWords words fit, and that count is stored in element 0.
    write("SIMB.TMP", words({2}, kMomentCurveWords));
    EXPECT_TRUE(read()) << "a file that fills the array exactly";
    EXPECT_EQ(results.MomentCurvePoints[0], kMomentCurveWords);
}

TEST_F(SolverResultsTest, ShiftBelowTheRangeOfAWordFails) {
    writeAll();
    // -32733 - 35 = -32768 is the lowest 16-bit value, so this x shift is still taken.
    write("SIMQ.TMP", words({-32733, 240}));
    EXPECT_TRUE(read());
    EXPECT_EQ(results.ShearCurvePoints[1], -32768);
    writeAll();
    // -32594 - 175 = -32769 falls below the 16-bit range, so the y shift fails the read.
    write("SIMQ.TMP", words({600, -32594}));
    EXPECT_FALSE(read());
}

struct CurveCase {
    const char* name;
    std::vector<uint8_t> bytes;
    // Index of the first x word in the array; x words are shifted by -35, and the y words
    // alternating with them by -175.
    int firstX;
    std::vector<int16_t> expected; // elements 0.. of the array
};

class CurveFileTest : public testing::TestWithParam<CurveCase> {};

TEST_P(CurveFileTest, WordsAndShift) {
    const CurveCase& c = GetParam();
    TempFolder folder;
    ASSERT_TRUE(WriteBytesAtomic(folder.file("SIMQ.TMP"), c.bytes));
    // Twelve elements leave room to check that everything past the expected part stays 0.
    std::array<int16_t, 12> points{};
    ASSERT_TRUE(ReadCurveFile(folder.file("SIMQ.TMP"), points, c.firstX));
    EXPECT_EQ(std::vector<int16_t>(points.begin(), points.begin() + c.expected.size()), c.expected);
    for (size_t i = c.expected.size(); i < points.size(); ++i)
        EXPECT_EQ(points[i], 0) << "element " << i;
    EXPECT_FALSE(FileExists(folder.file("SIMQ.TMP")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CurveFileTest,
    testing::Values(
        CurveCase{"Empty", {}, 1, {0}},
        CurveCase{"LoneXIsShiftedAloneAndNothingBeyondIt", words({600, 240, 600}), 1, {3, 565, 65, 565}},
        CurveCase{"CountWordIsNotShifted", words({4, 600, 240}), 2, {3, 4, 565, 65}},
        CurveCase{"HalfWordEvenCountRoundsDown", {88, 2, 240, 0, 7}, 1, {2, 565, 65}},
        CurveCase{"HalfWordOddCountRoundsUp", {88, 2, 240, 0, 88, 2, 7}, 1, {4, 565, 65, 565, -168}},
        CurveCase{"NegativeWords", words({-100, -2}), 1, {2, -135, -177}}),
    [](const testing::TestParamInfo<CurveCase>& info) { return info.param.name; });

TEST(DeleteSolverResultFilesTest, DeletesEarlierResultsInAnyCaseAndKeepsTheRest) {
    TempFolder folder;
    for (const char* name :
         {"SERG.TMP", "serg.tmp", "simq.tmp", "SimB.Tmp", "SIMD.TMP", "WORKSTA.CAL", "B.CAL"})
        ASSERT_TRUE(WriteBytesAtomic(folder.file(name), {1}));
    // The result-line and curve files go in any spelling; WORKSTA.CAL and other files stay, and
    // with nothing left to delete the call still returns true.
    EXPECT_TRUE(DeleteSolverResultFiles(folder.path()));
    for (const char* name : {"SERG.TMP", "serg.tmp", "simq.tmp", "SimB.Tmp", "SIMD.TMP"})
        EXPECT_FALSE(FileExists(folder.file(name))) << name;
    EXPECT_TRUE(FileExists(folder.file("WORKSTA.CAL")));
    EXPECT_TRUE(FileExists(folder.file("B.CAL")));
    EXPECT_TRUE(DeleteSolverResultFiles(folder.path())) << "nothing to delete";
}

} // namespace
} // namespace kovalt::zazidid
