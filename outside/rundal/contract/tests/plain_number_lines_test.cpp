// The load text read many lines at a time (where the processor has the instructions for it) gives
// the same file and the same refusals as read line by line, whatever the lines hold.
#include "outside/rundal/contract/plain_number_lines.h"
#include "outside/rundal/contract/solver_load_file.h"
#include "outside/solver_io/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace kovalt::rundal {
namespace {

/// Lines of every form the line by line reader tells apart: plain numbers of every length around
/// 16 characters and 2^53, and all that is not a plain number line.
const std::vector<std::string> kTrickyLines{"0",
                                            " 0",
                                            "-0",
                                            "1",
                                            " 210000",
                                            " 36",
                                            " .27",
                                            " 7.77",
                                            " 19.865",
                                            "-12.5",
                                            " 1009.33333333333",
                                            "-1009.33333333333",
                                            " 123456789012345",
                                            "123456789012345",
                                            " 1234567890123456",
                                            "-1234567890123456",
                                            " 9007199254740992",
                                            " 9007199254740993",
                                            " 9999999999999999",
                                            " 12345678901234567",
                                            " 1234567890123456789",
                                            " 12345678901234567890",
                                            " .1234567890123456",
                                            " .123456789012345",
                                            " 1.23456789012345",
                                            " 12345678.9012345",
                                            " 123456789012345.6",
                                            " 123456789012345.",
                                            "5.",
                                            " 5.",
                                            "-5.",
                                            ".",
                                            " .",
                                            "-.",
                                            "-",
                                            " -",
                                            "-.5",
                                            " -5",
                                            "--5",
                                            "  5",
                                            "\t5",
                                            " \t5",
                                            " 5 ",
                                            "5 ",
                                            " 1 2",
                                            "+5",
                                            " +5",
                                            "1e5",
                                            " 1E-05",
                                            " 1.79769313486232E+308",
                                            " 1.7976931348624E+308",
                                            " 1E+400",
                                            "",
                                            " ",
                                            "1.2.3",
                                            "..5",
                                            ".5.",
                                            "abc",
                                            "nan",
                                            " inf",
                                            " 00012.50",
                                            "0000000000000001",
                                            " 0.00000000000001",
                                            " .000000000000001",
                                            " .0000000000000001",
                                            "0.",
                                            "00",
                                            " 4\r5",
                                            "5\r",
                                            "\r",
                                            " 5\r\r",
                                            "-\r",
                                            "\x80",
                                            "5\x01",
                                            " 3/",
                                            " 3:"};

/// A random number as the program writes it (most in the plain form, some with an exponent), or
/// a random plain decimal of up to 20 characters.
std::string randomLine(std::mt19937_64& random) {
    const unsigned kind = random() % 10;
    if (kind < 5) {
        const double exponent =
            kind == 0 ? static_cast<double>(random() % 50) - 25.0 : static_cast<double>(random() % 20) - 5.0;
        const double magnitude =
            std::ldexp(static_cast<double>(random() >> 11), -53) * std::pow(10.0, exponent);
        std::string text;
        solver::AppendStr(text, random() % 2 ? magnitude : -magnitude);
        return text;
    }
    std::string line;
    const auto sign = random() % 4;
    if (sign == 1) line += ' ';
    if (sign == 2) line += '-';
    const size_t digits = 1 + random() % 20;
    const size_t point = random() % (digits + 3); // often none
    for (size_t i = 0; i < digits; ++i) {
        if (i == point) line += '.';
        line += static_cast<char>('0' + (random() % 3 == 0 ? 9 : random() % 10));
    }
    return line;
}

struct Reading {
    bool read = false;
    std::unique_ptr<SolverLoadFile> file;
};

Reading readWith(bool (*parse)(std::string_view, SolverLoadFile&), const std::string& text) {
    Reading reading{false, std::make_unique<SolverLoadFile>()};
    reading.file->length = 77; // must stay when the text is refused
    reading.read = parse(text, *reading.file);
    return reading;
}

std::vector<uint64_t> bitsOf(const SolverLoadFile& file) {
    std::vector<uint64_t> bits{static_cast<uint64_t>(file.axis), std::bit_cast<uint64_t>(file.elasticModulus),
                               std::bit_cast<uint64_t>(file.length),
                               std::bit_cast<uint64_t>(file.momentOfInertia)};
    for (const LoadSlot& slot : file.loads) {
        bits.push_back(std::bit_cast<uint64_t>(slot.force));
        bits.push_back(std::bit_cast<uint64_t>(slot.position));
    }
    for (const SupportSlot& slot : file.supports) {
        bits.push_back(std::bit_cast<uint64_t>(slot.position));
        bits.push_back(slot.used);
    }
    return bits;
}

void expectSameReading(const std::string& text) {
    const Reading many = readWith(&ParseSolverLoadText, text);
    const Reading single = readWith(&ParseSolverLoadTextLineByLine, text);
    ASSERT_EQ(many.read, single.read) << text;
    ASSERT_EQ(bitsOf(*many.file), bitsOf(*single.file)) << text;
}

/// The text of the lines, each ended by CR LF, some by LF alone when lfShare > 0.
std::string joined(const std::vector<std::string>& lines, std::mt19937_64& random, unsigned lfShare) {
    std::string text;
    for (const std::string& line : lines)
        text += line + (lfShare != 0 && random() % lfShare == 0 ? "\n" : "\r\n");
    return text;
}

struct Mixture {
    const char* name;
    unsigned trickyShare; ///< one line in this many is a tricky one (0: none)
    unsigned lfShare;     ///< one line end in this many is LF alone (0: none)
};

void PrintTo(const Mixture& m, std::ostream* os) {
    *os << m.name;
}

class PlainNumberLinesMixture : public ::testing::TestWithParam<Mixture> {};

TEST_P(PlainNumberLinesMixture, ReadAsLineByLine) {
    std::mt19937_64 random(20261214);
    for (int round = 0; round < 40; ++round) {
        std::vector<std::string> lines{random() % 8 == 0 ? " 1" : (random() % 2 ? "0" : "1")};
        while (lines.size() < kSolverLoadFileLines + random() % 3)
            lines.push_back(GetParam().trickyShare != 0 && random() % GetParam().trickyShare == 0
                                ? kTrickyLines[random() % kTrickyLines.size()]
                                : randomLine(random));
        std::string text = joined(lines, random, GetParam().lfShare);
        expectSameReading(text);
        // Cut anywhere in its last lines, and the end of the text in every place of a block.
        for (int cut = 0; cut < 4; ++cut) {
            text.pop_back();
            expectSameReading(text);
        }
        text.resize(text.size() - random() % 200);
        expectSameReading(text);
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, PlainNumberLinesMixture,
                         ::testing::Values(Mixture{"WrittenNumbers", 0, 0}, Mixture{"FewTricky", 500, 0},
                                           Mixture{"ManyTricky", 4, 0}, Mixture{"SomeLfEnds", 0, 50},
                                           Mixture{"TrickyAndLfEnds", 20, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

/// Each tricky line in every place of a run of plain lines, so that it meets every place of a
/// block of the reader and the line by line reader must take over from it.
TEST(PlainNumberLinesTest, EachTrickyLineInEveryPlaceOfABlock) {
    std::mt19937_64 random(7);
    std::vector<std::string> lines{"0"};
    while (lines.size() < kSolverLoadFileLines)
        lines.push_back(random() % 2 ? " 36" : " 1009.33333333333");
    for (const std::string& tricky : kTrickyLines)
        for (size_t line = 1; line < 40; ++line) {
            auto spoiled = lines;
            spoiled[line] = tricky;
            spoiled[kSolverLoadFileLines - 1 - line] = tricky;
            expectSameReading(joined(spoiled, random, 0));
        }
}

/// A run of lines, read from their start: its values, and where the next line starts.
struct LineRun {
    size_t count = 0;
    size_t at = 0;
    std::vector<double> values;
};

LineRun runFrom(const std::string& text, size_t at, size_t most) {
    LineRun run{0, at, std::vector<double>(most, -7.0)};
    run.count = ReadPlainNumberLines(text, run.at, run.values);
    return run;
}

TEST(PlainNumberLinesTest, RunEndsAfterAsManyAsAskedOrBeforeTheBlockOfAnotherLine) {
    if (!PlainNumberLinesRun()) GTEST_SKIP() << "the processor has no AVX2";
    const std::string head = "0123456789abcde\n"; // 16 bytes: the run may start after them
    std::string body;
    for (int i = 0; i < 20; ++i)
        body += " 7.77\r\n-12.5\r\n";
    const std::string text = head + body + "+5\r\n" + body + body;
    // The 64 bytes that hold "+5" end the run before their first line.
    const LineRun upToOther = runFrom(text, head.size(), 1000);
    EXPECT_EQ(upToOther.count, 36u);
    EXPECT_EQ(upToOther.at, head.size() + 7 * 36);
    EXPECT_EQ(upToOther.values[0], 7.77);
    EXPECT_EQ(upToOther.values[35], -12.5);
    EXPECT_EQ(upToOther.values[36], -7.0);
    const LineRun three = runFrom(text, head.size(), 3);
    EXPECT_EQ(three.count, 3u);
    EXPECT_EQ(three.at, head.size() + 7 * 3);
    EXPECT_EQ(three.values[2], 7.77);
    // Too near the start of the text, and lines whose block passes the end of the text: none.
    EXPECT_EQ(runFrom(text, 15, 1000).count, 0u);
    const LineRun last = runFrom(text, text.size() - 70, 1000);
    EXPECT_EQ(last.count, 9u);
    EXPECT_EQ(last.at, text.size() - 7);
}

} // namespace
} // namespace kovalt::rundal
