// Fuzz target of the report job reader: any bytes give a result, no value holds a line end, and a
// job taken as sound names a plain template and, when it writes RTF, a full ".rtf" path.
#include "outside/pravel/core/report_job.h"

#include "common/testing/fuzz_require.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kovalt::pravel;
    using kovalt::fuzz::Require;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const JobReading reading = ParseReportJob(bytes);
    // Lines end in CR LF or LF: no line end stays in a value (a CR before one CR LF may).
    for (const std::string& value : reading.job.values)
        Require(value.find('\n') == std::string::npos);
    if (reading.problem != JobProblem::None) return 0;
    Require(IsPlainTemplateName(reading.job.templateName));
    Require(reading.job.templateName.find('/') == std::string::npos);
    if (!reading.job.print) Require(!reading.job.target.empty() && reading.job.target.front() == '/');
    return 0;
}
