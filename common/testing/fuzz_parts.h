// One fuzz input as the several files that a reader takes: parts ended by a marker line (a part
// missing at the end is a missing file), and a part that may stand for a whole binary file of a
// fixed size, so that short inputs reach the readers beyond their size checks.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kovalt::fuzz {

inline constexpr std::string_view kPartEnd = "\n@@part@@\n";

/// The parts of input, at most count of them; fewer when the input ends first.
inline std::vector<std::string_view> SplitParts(std::string_view input, size_t count) {
    std::vector<std::string_view> parts;
    while (!input.empty() && parts.size() < count) {
        const size_t end = std::min(input.find(kPartEnd), input.size());
        parts.push_back(input.substr(0, end));
        input.remove_prefix(std::min(end + kPartEnd.size(), input.size()));
    }
    return parts;
}

/// A part as the bytes of a file: a part that starts with "*" stands for its remaining bytes
/// repeated to fill size bytes (nothing when they are none); any other part is the file itself.
inline std::vector<uint8_t> PartBytes(std::string_view part, size_t size) {
    if (part.empty() || part.front() != '*') return {part.begin(), part.end()};
    part.remove_prefix(1);
    std::vector<uint8_t> bytes;
    if (part.empty()) return bytes;
    bytes.reserve(size);
    while (bytes.size() < size)
        bytes.push_back(static_cast<uint8_t>(part[bytes.size() % part.size()]));
    return bytes;
}

} // namespace kovalt::fuzz
