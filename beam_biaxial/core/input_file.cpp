// Reading and writing the input file.
#include "input_file.h"

#include "common/core/files.h"
#include "common/core/number_form.h"

#include <algorithm>
#include <vector>

namespace kovalt::zwilar {

bool ReadInputFieldFile(const std::string& path, InputFields& fields) {
    std::vector<std::string> lines;
    if (!ReadTextLines(ResolvePath(path), lines, kMaxInputFileBytes) || lines.size() < fields.size())
        return false;
    // Any other text is not an input file (a picture, a document, damaged bytes) and is refused whole.
    if (!std::all_of(lines.begin(), lines.end(), [](const std::string& line) { return IsNumberText(line); }))
        return false;
    std::copy_n(lines.begin(), fields.size(), fields.begin());
    return true;
}

bool WriteInputFieldFile(const std::string& path, const InputFields& fields) {
    return WriteTextLinesAtomic(ResolvePath(path), {fields.begin(), fields.end()});
}

} // namespace kovalt::zwilar
