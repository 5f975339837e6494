// Titles and notes of the case sketches.
#include "sketch_texts.h"
#include "contact_case.h"
#include "contact_labels.h"

#include <array>

namespace kovalt::dorna {
namespace {

// Shared by the four Hertz cases, whose pressure constants hold only for steel.
const std::vector<std::string_view> kSteelNote = {"Berechnung nur für Stahl !", "E = 210000 N/mm^2"};

struct TitleAndNote {
    std::vector<std::string_view> title, note;
};

// Any other number gives an empty title and note; CaseSketchTexts rejects such numbers before it
// gets here.
TitleAndNote titleAndNote(int contactCase) {
    switch (contactCase) {
    case CylinderOnCylinder:
        return {{"Zylinder auf Zylinder"}, kSteelNote};
    case SphereOnSphere:
        return {{"Kugel auf Kugel"}, kSteelNote};
    case CylinderOnPlane:
        return {{"Zylinder auf Ebene"}, kSteelNote};
    case SphereOnPlane:
        return {{"Kugel auf Ebene"}, kSteelNote};
    case Thread:
        return {{"Metr. ISO-Gewinde DIN 13", "ISO-Trapezgewinde DIN 103"},
                {"H1 = Tragtiefe der Mutter", "P = Gewindesteigung"}};
    case Journal:
        return {{"Zapfenverbindung"}, {}};
    case PrismGuide:
        return {{"Prismenführung"}, {}};
    case PinOrRivet:
        return {{"Bolzen- und", "Nietverbindungen"}, {}};
    }
    return {};
}

} // namespace

// For "Radius       r1:" the colon is at 15 and no blank precedes it. The search for a blank from
// 14 finds 12, so the letter starts at 13 and is "r1".
std::string_view CaptionLetter(std::string_view caption) {
    size_t end = caption.rfind(':');
    if (end == std::string_view::npos) end = caption.size();
    while (end > 0 && caption[end - 1] == ' ')
        --end;
    size_t start = caption.rfind(' ', end == 0 ? 0 : end - 1);
    // No blank before the word (npos) means the word starts at 0, as in a caption of one word; an
    // empty or all-blank caption gives an empty letter.
    start = start == std::string_view::npos || start >= end ? 0 : start + 1;
    return caption.substr(start, end - start);
}

SketchTexts CaseSketchTexts(int contactCase) {
    if (!IsContactCase(contactCase)) return {};
    TitleAndNote tn = titleAndNote(contactCase);
    SketchTexts texts{std::move(tn.title), std::move(tn.note), {}};
    // The letters are views into the static caption table, so they outlive this call. There is one
    // letter per input row; the pressure row has none.
    const auto& captions = ContactCaseCaptions()[static_cast<size_t>(contactCase)];
    for (int row = 0; row <= LastInputRow(contactCase); ++row)
        texts.letters.push_back(CaptionLetter(captions[static_cast<size_t>(row)]));
    return texts;
}

} // namespace kovalt::dorna
