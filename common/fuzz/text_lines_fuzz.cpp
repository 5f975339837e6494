// Fuzz target of the suite's text file reader, which every text file of the suite passes through:
// any bytes as a file. Each line ends at a line feed with one carriage return before it dropped,
// no line holds a line feed, and the lines written again with CR LF read back the same.
#include "common/core/files.h"
#include "common/testing/fuzz_require.h"
#include "common/testing/temp_folder.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kovalt;
    using kovalt::fuzz::Require;
    static const TempFolder folder;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Require(WriteBytesAtomic(folder.file("text"), {data, data + size}));
    std::vector<std::string> lines{"untouched"};
    Require(ReadTextLines(folder.file("text"), lines));
    const size_t feeds = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
    Require(lines.size() == feeds + (text.empty() || text.back() == '\n' ? 0 : 1));
    size_t at = 0;
    for (const std::string& line : lines) {
        Require(line.find('\n') == std::string::npos);
        Require(text.substr(at, line.size()) == line);
        at += line.size();
        if (at < text.size() && text[at] == '\r' && (at + 1 == text.size() || text[at + 1] == '\n')) ++at;
        if (at < text.size()) Require(text[at++] == '\n');
    }
    Require(at == text.size());
    Require(WriteTextLinesAtomic(folder.file("again"), lines));
    std::vector<std::string> again;
    Require(ReadTextLines(folder.file("again"), again) && again == lines);
    return 0;
}
