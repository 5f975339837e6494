// The load file "r.tmp": its lines as the program writes them, and the solver's reading of them.
#include "common/core/files.h"
#include "common/testing/temp_folder.h"
#include "outside/rundal/contract/solver_load_file.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace kovalt::rundal {
namespace {

std::unique_ptr<SolverLoadFile> twoSupportsAndTwoLoads(int axis) {
    auto file = std::make_unique<SolverLoadFile>();
    file->axis = axis;
    file->elasticModulus = 210000;
    file->length = 6000;
    file->momentOfInertia = 0.5;
    file->loads[0] = {4, 1};
    file->loads[1] = {-2500, 0.00001};
    file->supports[0] = {6000, true};
    file->supports[1] = {0, true};
    return file;
}

TEST(SolverLoadFileTest, LinesHoldAxisBeamSlotsAndSupportsInTheWrittenNumberForm) {
    const auto lines = SolverLoadLines(*twoSupportsAndTwoLoads(1));
    ASSERT_EQ(lines.size(), 3026u);
    const std::vector<std::string> head{"1",  " 210000", " 6000",  " .5", " 4",
                                        " 1", "-2500",   " 1E-05", " 0",  " 0"};
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 10), head);
    EXPECT_EQ(lines[3017], " 0"); // the distance of slot 1506
    const std::vector<std::string> supports{" 6000", " 1", " 0", " 1", " 0", " 0", " 0", " 0"};
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 3018, lines.end()), supports);
    EXPECT_EQ(SolverLoadLines(*twoSupportsAndTwoLoads(0))[0], "0");
}

TEST(SolverLoadFileTest, WrittenFileHasCrLfLinesAndReadsBackWhole) {
    TempFolder folder;
    const auto written = twoSupportsAndTwoLoads(1);
    ASSERT_TRUE(WriteSolverLoadFile(folder.file(kSolverLoadFile), *written));
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadBytes(folder.file("r.tmp"), bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 12), "1\r\n 210000\r\n");
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadTextLines(folder.file("r.tmp"), lines));
    auto read = std::make_unique<SolverLoadFile>();
    ASSERT_TRUE(ParseSolverLoadFile(lines, *read));
    EXPECT_EQ(read->axis, 1);
    EXPECT_EQ(read->momentOfInertia, 0.5);
    EXPECT_EQ(read->loads[1].force, -2500);
    EXPECT_EQ(read->loads[1].position, 0.00001);
    EXPECT_TRUE(read->supports[1].used);
    EXPECT_FALSE(read->supports[2].used);
}

TEST(SolverLoadFileTest, LargestDoublesReadBackFromTheirWrittenForm) {
    // Written with 15 digits, the largest doubles lie just past the range of a double.
    auto file = twoSupportsAndTwoLoads(0);
    file->length = std::numeric_limits<double>::max();
    file->loads[0].force = -std::numeric_limits<double>::max();
    const auto lines = SolverLoadLines(*file);
    ASSERT_EQ(lines[2], " 1.79769313486232E+308");
    auto read = std::make_unique<SolverLoadFile>();
    ASSERT_TRUE(ParseSolverLoadFile(lines, *read));
    EXPECT_EQ(read->length, std::numeric_limits<double>::max());
    EXPECT_EQ(read->loads[0].force, -std::numeric_limits<double>::max());
    EXPECT_EQ(SolverLoadLines(*read), lines);
}

TEST(SolverLoadFileTest, WritingIntoAFolderThatIsMissingFails) {
    TempFolder folder;
    EXPECT_FALSE(WriteSolverLoadFile(folder.file("fehlt/r.tmp"), *twoSupportsAndTwoLoads(0)));
}

struct Spoiled {
    const char* name;
    size_t line;
    const char* text; ///< nullptr: the file ends before this line
};

void PrintTo(const Spoiled& s, std::ostream* os) {
    *os << s.name;
}

class SolverLoadFileRefusal : public ::testing::TestWithParam<Spoiled> {};

TEST_P(SolverLoadFileRefusal, LeavesTheFileAsItWas) {
    auto lines = SolverLoadLines(*twoSupportsAndTwoLoads(0));
    if (GetParam().text == nullptr)
        lines.resize(GetParam().line);
    else
        lines[GetParam().line] = GetParam().text;
    auto read = std::make_unique<SolverLoadFile>();
    read->length = 77;
    EXPECT_FALSE(ParseSolverLoadFile(lines, *read));
    EXPECT_EQ(read->length, 77);
}

INSTANTIATE_TEST_SUITE_P(Lines, SolverLoadFileRefusal,
                         ::testing::Values(Spoiled{"AxisTwo", 0, "2"}, Spoiled{"AxisText", 0, "x"},
                                           Spoiled{"EmptyFile", 0, nullptr},
                                           Spoiled{"LastLineMissing", 3025, nullptr},
                                           Spoiled{"Text", 2, "abc"}, Spoiled{"NotANumber", 4, "nan"},
                                           Spoiled{"BeyondADouble", 5, " 1E+400"},
                                           Spoiled{"JustBeyondTheLargest", 5, " 1.7976931348624E+308"},
                                           Spoiled{"TrailingText", 5, " 1E+400x"}),
                         [](const auto& info) { return std::string(info.param.name); });

/// The text of the lines, each ended as ending(i) says.
template <class Ending> std::string joined(const std::vector<std::string>& lines, Ending ending) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i)
        text += lines[i] + ending(i);
    return text;
}

struct TextCase {
    const char* name;
    std::string text;
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<TextCase> textCases() {
    const auto lines = SolverLoadLines(*twoSupportsAndTwoLoads(1));
    const auto crLf = [](size_t) { return "\r\n"; };
    auto spoiled = [&](size_t line, std::string text) {
        auto copy = lines;
        copy[line] = std::move(text);
        return joined(copy, crLf);
    };
    std::string withoutLastEnd = joined(lines, crLf);
    withoutLastEnd.resize(withoutLastEnd.size() - 2);
    std::string lastEndCrOnly = withoutLastEnd + "\r";
    std::string shorter = joined(lines, crLf);
    shorter.resize(shorter.size() - 4);
    return {
        {"CrLf", joined(lines, crLf)},
        {"LfOnly", joined(lines, [](size_t) { return "\n"; })},
        {"Mixed", joined(lines, [](size_t i) { return i % 3 ? "\r\n" : "\n"; })},
        {"NoEndAfterTheLastLine", withoutLastEnd},
        {"CrAfterTheLastLine", lastEndCrOnly},
        {"LastLineMissing", shorter},
        {"ExtraLines", joined(lines, crLf) + "5\r\nx\r\n"},
        {"Empty", ""},
        {"CrInsideALine", spoiled(4, " 4\r5")},
        {"TwoCrs", spoiled(4, " 4\r")},
        {"BlanksAroundAndInside", spoiled(5, " \t 1 2 ")},
        {"Exponent", spoiled(6, "-2.5E+03")},
        {"Plus", spoiled(6, "+2500")},
        {"TwoPoints", spoiled(7, "1.2.3")},
        {"TwentyDigits", spoiled(7, "1234567890.1234567890")},
        {"Text", spoiled(2, "abc")},
        {"TabBefore", spoiled(3, "\t.5")},
        {"AxisOneWithPoint", spoiled(0, "1.")},
        {"AxisTwo", spoiled(0, "2")},
        {"LargestWritten", spoiled(2, " 1.79769313486232E+308")},
    };
}

class SolverLoadText : public ::testing::TestWithParam<TextCase> {};

TEST_P(SolverLoadText, ReadsAsItsLinesRead) {
    const std::string& text = GetParam().text;
    const auto lines = TextLines(text);
    auto fromLines = twoSupportsAndTwoLoads(0), fromText = twoSupportsAndTwoLoads(0);
    fromLines->length = fromText->length = 77;
    const bool linesRead = ParseSolverLoadFile(lines, *fromLines);
    EXPECT_EQ(ParseSolverLoadText(text, *fromText), linesRead);
    EXPECT_EQ(SolverLoadLines(*fromText), SolverLoadLines(*fromLines));
    EXPECT_EQ(fromText->length, fromLines->length);
    EXPECT_EQ(AxisOfLoadText(text), AxisOfLoadFile(lines));
}

INSTANTIATE_TEST_SUITE_P(Texts, SolverLoadText, ::testing::ValuesIn(textCases()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kovalt::rundal
