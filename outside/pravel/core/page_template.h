// A page template ("*.rf"): the page title, the lines of captions, value slots and units, and where
// the pictures go. The format is described in templates/README.md.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kovalt::pravel {

enum class FontFace { Sans, Mono };

struct TextStyle {
    FontFace face = FontFace::Sans;
    int points = 10;
    bool bold = false;
};

/// A cell of a line: fixed text, or the slot of value number `value` (from 1) of the job.
struct TemplateCell {
    std::u32string text;
    int value = 0;
};

struct TemplateLine {
    enum class Kind { Title, Text, Pictures, Space };
    Kind kind = Kind::Text;
    int sourceLine = 0;
    TextStyle style;
    std::vector<int> tabs;           ///< where cells 1, 2, ... start [twips from the left margin]
    std::vector<TemplateCell> cells; ///< cell 0 starts at the margin
    std::vector<int> pictures;       ///< picture numbers n of "temp<n>.bmp", side by side
    int width = 0;                   ///< picture width [twips]
    int height = 0;                  ///< picture height, or the height of a space [twips]
};

struct PageTemplate {
    int valueCount = 0;
    std::vector<TemplateLine> lines;
};

struct TemplateReading {
    PageTemplate page;
    int errorLine = 0; ///< 0 when the template is sound
    std::string error; ///< what is wrong there (German)
};

/// Reads a template from the bytes of its file. A faulty template names its first faulty line.
TemplateReading ParsePageTemplate(std::string_view bytes);

} // namespace kovalt::pravel
