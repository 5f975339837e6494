// The table of help pages and the ring through them.
#include "help_pages.h"

#include "help_texts.h"

#include <algorithm>

namespace kovalt::manovi {

namespace {

constexpr std::string_view kBeamCaption = "Träger-> Einachsige Belastung";

const std::array<HelpPageInfo, 11> kPages = {{
    {1, "Form1", "Inhalt", 7260, 6930, CaptionMoment::OnActivate},
    {6, "Form6", "Enthaltene Berechnungen", 7260, 7695, CaptionMoment::OnLoad},
    {2, "Form2", "Profile - Spannungen", 7260, 6930, CaptionMoment::OnLoad},
    {3, "Form3", "Flächenpressung - Torsion", 7140, 6525, CaptionMoment::OnLoad},
    {7, "form7", "Kurzanleitung ->  Berechnung auf Biegung", 7140, 6525, CaptionMoment::OnLoad},
    {8, "form8", "Kurzanleitung -> Berechnung auf Biegung", 7140, 6540, CaptionMoment::OnLoad},
    {9, "Form9", kBeamCaption, 7170, 6840, CaptionMoment::OnActivate},
    {14, "Form14", kBeamCaption, 7260, 6930, CaptionMoment::OnActivate},
    {16, "Form16", kBeamCaption, 7260, 6930, CaptionMoment::OnActivate},
    {11, "form11", "Berechnung auf Doppelbiegung", 7170, 6840, CaptionMoment::OnActivate},
    {4, "Form4", text::kRequirementsCaption, 7260, 6930, CaptionMoment::OnLoad},
}};

// Position in the ring, or -1.
int ringIndex(std::int16_t number) {
    const auto* found = std::find(kHelpPageRing.begin(), kHelpPageRing.end(), number);
    return found == kHelpPageRing.end() ? -1 : static_cast<int>(found - kHelpPageRing.begin());
}

} // namespace

const std::array<HelpPageInfo, 11>& HelpPages() {
    return kPages;
}

const HelpPageInfo* FindHelpPage(std::int16_t number) {
    for (const auto& page : kPages)
        if (page.number == number) return &page;
    return nullptr;
}

std::int16_t NextHelpPage(std::int16_t current) {
    const int index = ringIndex(current);
    if (index < 0) return kContentsPage;
    return kHelpPageRing[(index + 1) % kHelpPageRing.size()];
}

std::int16_t PreviousHelpPage(std::int16_t current) {
    const int index = ringIndex(current);
    if (index < 0) return kContentsPage;
    const int size = static_cast<int>(kHelpPageRing.size());
    return kHelpPageRing[(index + size - 1) % size];
}

std::string FrameCaptionFor(std::int16_t number) {
    const HelpPageInfo* page = FindHelpPage(number);
    std::string caption(kFrameCaption);
    caption += ": ";
    if (page) caption += page->caption;
    return caption;
}

} // namespace kovalt::manovi
