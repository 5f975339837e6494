// Writing the RTF document.
#include "rtf_writer.h"
#include "page_geometry.h"
#include "text_decoding.h"

#include <cstdio>

namespace kovalt::pravel {
namespace {

void appendUnicode(std::string& out, char32_t unit, char32_t original) {
    out += "\\u" + std::to_string(static_cast<int16_t>(static_cast<uint16_t>(unit)));
    const unsigned char fallback = Cp1252Byte(original);
    if (fallback >= 0x80) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\'%02x", fallback);
        out += hex;
    } else {
        out += '?';
    }
}

void appendPng(std::string& out, const std::vector<uint8_t>& png) {
    // Each byte becomes two lower-case hex digits, with a line break after every 64 bytes (128
    // digits).
    static const char digits[] = "0123456789abcdef";
    std::size_t column = 0;
    for (uint8_t byte : png) {
        out += digits[byte >> 4];
        out += digits[byte & 0x0F];
        if (++column == 64) {
            out += '\n';
            column = 0;
        }
    }
}

std::string fontCommand(const TextStyle& style) {
    std::string out = style.face == FontFace::Mono ? "\\f1" : "\\f0";
    // \fs counts half points, so 10 points gives \fs20.
    out += "\\fs" + std::to_string(style.points * 2);
    if (style.bold) out += "\\b";
    return out;
}

void appendText(std::string& out, const PageBlock& block) {
    // \sb is the space before in twips. The negative \sl makes the line height exactly
    // block.height, for example \sl-250 for 10 points.
    out += "\\pard\\plain\\sb" + std::to_string(block.spaceBefore) + "\\sa0\\sl-" +
           std::to_string(block.height) + "\\slmult0";
    for (int stop : block.tabs)
        out += "\\tx" + std::to_string(stop);
    out += fontCommand(block.style) + ' ';
    // Cell i stands after i tabs, so an empty cell still takes its column.
    for (std::size_t i = 0; i < block.cells.size(); ++i) {
        if (i > 0) out += "\\tab ";
        out += RtfText(block.cells[i].text);
    }
    out += "\\par\n";
}

void appendPictures(std::string& out, const PageBlock& block,
                    const std::map<int, EmbeddedPicture>& pictures) {
    out += "\\pard\\plain\\sb" + std::to_string(block.spaceBefore) + "\\sa0";
    // The first picture starts at the margin, so only pictures 1.. need a tab stop at their x.
    for (std::size_t i = 1; i < block.pictures.size(); ++i)
        out += "\\tx" + std::to_string(block.pictures[i].x);
    out += ' ';
    for (std::size_t i = 0; i < block.pictures.size(); ++i) {
        const PlacedPicture& placed = block.pictures[i];
        if (i > 0) out += "\\tab ";
        const auto found = pictures.find(placed.number);
        // A picture missing from the map is left out. Its \tab is already written, so the later
        // pictures keep their columns.
        if (found == pictures.end()) continue;
        const EmbeddedPicture& picture = found->second;
        // \picw and \pich give the PNG's pixel size; \picwgoal and \pichgoal give the size shown,
        // in twips from the template.
        out += "{\\pict\\pngblip\\picw" + std::to_string(picture.pixelWidth) + "\\pich" +
               std::to_string(picture.pixelHeight) + "\\picwgoal" + std::to_string(placed.width) +
               "\\pichgoal" + std::to_string(placed.height) + "\n";
        appendPng(out, picture.png);
        out += "}";
    }
    out += "\\par\n";
}

} // namespace

std::string RtfText(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    char32_t previous = 0;
    for (char32_t ch : text) {
        // The first blank of a run stays a plain blank; each blank after it becomes \~.
        const bool blankAfterBlank = ch == U' ' && previous == U' ';
        previous = ch;
        if (blankAfterBlank) {
            // Some readers squeeze a run of blanks; non-breaking blanks keep its width.
            out += "\\~";
        } else if (ch == U'\\' || ch == U'{' || ch == U'}') {
            out += '\\';
            out += static_cast<char>(ch);
        } else if (ch < 0x20 || ch == 0x7F) {
            out += ' ';
        } else if (ch < 0x80) {
            out += static_cast<char>(ch);
        } else if (ch < 0x10000) {
            appendUnicode(out, ch, ch);
        } else {
            // Characters beyond U+FFFF become a UTF-16 surrogate pair; U+1F600 gives v = 0xF600,
            // then 0xD83D and 0xDE00, each with its own fallback.
            const char32_t v = ch - 0x10000;
            appendUnicode(out, 0xD800 + (v >> 10), ch);
            appendUnicode(out, 0xDC00 + (v & 0x3FF), ch);
        }
    }
    return out;
}

std::string WriteRtf(const Page& page, const std::map<int, EmbeddedPicture>& pictures) {
    std::string out;
    out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n";
    // Font 0 is the sans face and font 1 the mono face, matching fontCommand's \f0 and \f1.
    out += "{\\fonttbl{\\f0\\fswiss\\fcharset0 DejaVu Sans;}{\\f1\\fmodern\\fcharset0 DejaVu Sans Mono;}}\n";
    out += "{\\info{\\title " + RtfText(page.title) + "}}\n";
    // The paper and margins come from page_geometry, so the RTF page matches the layout's figures.
    out += "\\paperw" + std::to_string(kPageWidth) + "\\paperh" + std::to_string(kPageHeight) + "\\margl" +
           std::to_string(kMargin) + "\\margr" + std::to_string(kMargin) + "\\margt" +
           std::to_string(kMargin) + "\\margb" + std::to_string(kMargin) + "\\widowctrl\\viewkind1\n";
    for (const PageBlock& block : page.blocks) {
        if (block.kind == PageBlock::Kind::Text)
            appendText(out, block);
        else
            appendPictures(out, block, pictures);
    }
    out += "}\n";
    return out;
}

} // namespace kovalt::pravel
