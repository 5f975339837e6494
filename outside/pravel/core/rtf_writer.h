// The RTF document of a laid-out page: one A4 page, the lines as tab-aligned paragraphs of exact
// height, the pictures embedded as PNG.
#pragma once

#include "page_layout.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kovalt::pravel {

struct EmbeddedPicture {
    std::vector<uint8_t> png;
    int pixelWidth = 0;
    int pixelHeight = 0;
};

/// Text as RTF: "\", "{" and "}" escaped, every character beyond ASCII as \uN with a Windows-1252
/// fallback (\'xx) or "?", control characters as blanks. A run of blanks keeps its length: its
/// second and later blanks are written as non-breaking blanks (\~).
std::string RtfText(std::u32string_view text);

/// The whole document. pictures holds every picture number that the page shows.
std::string WriteRtf(const Page& page, const std::map<int, EmbeddedPicture>& pictures);

} // namespace kovalt::pravel
