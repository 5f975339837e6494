// Reading report jobs: line ends, the last "end", and every kind of faulty job.
#include "outside/pravel/core/report_job.h"

#include <gtest/gtest.h>

using namespace kovalt::pravel;

namespace {

// bytes is a std::string so a case can hold NUL bytes; BinaryGarbage builds it with an explicit
// length of 5 for that reason.
struct JobCase {
    const char* name;
    std::string bytes;
    JobProblem problem;
    std::vector<std::string> values;
};

class ReadJob : public ::testing::TestWithParam<JobCase> {};

TEST_P(ReadJob, GivesTheValuesUpToTheLastEndOrNamesTheProblem) {
    const JobCase& c = GetParam();
    const JobReading reading = ParseReportJob(c.bytes);
    EXPECT_EQ(reading.problem, c.problem);
    // Values are specified only for good jobs; for a faulty one, only the problem is checked.
    if (c.problem == JobProblem::None) {
        EXPECT_EQ(reading.job.values, c.values);
    }
}

// The cases fix the rules. The head lines are mode, template and target. Values run to the last
// "end", so "1 ts1.rf x end  7 end" gives {"end", " 7"} and trailing blank lines are dropped. With
// no "end" after the head lines, the problem is NoEnd. Mode is 0 or 1, and the template is a bare
// name ending in .rf. Mode 0 needs an absolute target ending in .rtf in any case of letters, while
// mode 1 accepts "x".
INSTANTIATE_TEST_SUITE_P(
    Jobs, ReadJob,
    ::testing::Values(
        JobCase{
            "CrLf", "1\r\nts1.rf\r\nx\r\n 5\r\n\r\n-.25\r\nend\r\n", JobProblem::None, {" 5", "", "-.25"}},
        JobCase{"LfOnly", "1\nts1.rf\nx\n 5\nend\n", JobProblem::None, {" 5"}},
        JobCase{"NoFinalLineEnd", "1\nts1.rf\nx\n 5\nend", JobProblem::None, {" 5"}},
        JobCase{"ByteOrderMark",
                "\xEF\xBB\xBF"
                "1\nts1.rf\nx\n 5\nend\n",
                JobProblem::None,
                {" 5"}},
        JobCase{
            "EndAsAValueDoesNotCutThePage", "1\nts1.rf\nx\nend\n 7\nend\n", JobProblem::None, {"end", " 7"}},
        JobCase{"LinesAfterTheLastEndAreIgnored", "1\nts1.rf\nx\n 1\nend\n\n\n", JobProblem::None, {" 1"}},
        JobCase{"NoValues", "1\nts1.rf\nx\nend\n", JobProblem::None, {}},
        JobCase{"NoEnd", "1\nts1.rf\nx\n 5\n", JobProblem::NoEnd, {}},
        JobCase{"EmptyFile", "", JobProblem::NoEnd, {}},
        JobCase{"EndAmongTheHeadLines", "1\nend\nx\n", JobProblem::NoEnd, {}},
        JobCase{"BinaryGarbage", std::string("\0\xff\xfe\n\x01", 5), JobProblem::NoEnd, {}},
        JobCase{"BadMode", "2\nts1.rf\nx\nend\n", JobProblem::BadMode, {}},
        JobCase{"TemplateInAnotherFolder", "1\n../ts1.rf\nx\nend\n", JobProblem::BadTemplate, {}},
        JobCase{"TemplateByFullPath", "1\n/etc/ts1.rf\nx\nend\n", JobProblem::BadTemplate, {}},
        JobCase{"TemplateNotRf", "1\nts1.txt\nx\nend\n", JobProblem::BadTemplate, {}},
        JobCase{"RtfJobWithoutTarget", "0\nts1.rf\nx\nend\n", JobProblem::BadTarget, {}},
        JobCase{"RtfJobWithRelativeTarget", "0\nts1.rf\nBericht.RTF\nend\n", JobProblem::BadTarget, {}},
        JobCase{"RtfJobIntoAnotherKindOfFile",
                "0\nts1.rf\n/home/u/Daten/Balken.CAL\nend\n",
                JobProblem::BadTarget,
                {}},
        JobCase{
            "RtfJobAnyCaseOfRtf", "0\nts1.rf\n/home/u/Daten/Test.Rtf\n 1\nend\n", JobProblem::None, {" 1"}}),
    [](const auto& info) { return std::string(info.param.name); });

// CR LF is stripped but the value's two leading blanks stay. Mode 0 reads back as print false, and
// template and target keep their case as written.
TEST(ReadJob, KeepsModeTemplateAndTarget) {
    const JobReading reading = ParseReportJob("0\r\nPDS15.RF\r\n/home/u/Daten/Test.RTF\r\n  12\r\nend\r\n");
    ASSERT_EQ(reading.problem, JobProblem::None);
    EXPECT_FALSE(reading.job.print);
    EXPECT_EQ(reading.job.templateName, "PDS15.RF");
    EXPECT_EQ(reading.job.target, "/home/u/Daten/Test.RTF");
    EXPECT_EQ(reading.job.values, std::vector<std::string>{"  12"});
}

} // namespace
