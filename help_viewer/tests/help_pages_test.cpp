// The ring of help pages, the captions they give the frame, and the table of pages.
#include "help_viewer/core/help_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

using namespace kovalt::manovi;

namespace {

// One row of the ring gives a page and the pages that the forward and backward steps reach from
// it.
struct RingStep {
    std::int16_t current, forward, backward;
};

// The table of the toolbar's steps, as designed.
const RingStep kSteps[] = {{1, 6, 4},  {6, 2, 1},   {2, 3, 6},    {3, 7, 2},   {7, 8, 3}, {8, 9, 7},
                           {9, 14, 8}, {14, 16, 9}, {16, 11, 14}, {11, 4, 16}, {4, 1, 11}};

} // namespace

TEST(HelpPageRing, EveryPageStepsForwardAndBackwardAsTabled) {
    for (const RingStep& step : kSteps) {
        SCOPED_TRACE(step.current);
        EXPECT_EQ(NextHelpPage(step.current), step.forward);
        EXPECT_EQ(PreviousHelpPage(step.current), step.backward);
        // Stepping backward after stepping forward returns to the starting page, for every page in
        // the table.
        EXPECT_EQ(PreviousHelpPage(NextHelpPage(step.current)), step.current);
    }
}

TEST(HelpPageRing, ElevenStepsVisitEveryPageOnceAndReturnToTheContents) {
    for (auto step : {NextHelpPage, PreviousHelpPage}) {
        std::set<std::int16_t> seen;
        std::int16_t page = kContentsPage;
        // Eleven steps from the contents must end back at it. A set of size 11 shows that no page
        // was visited twice, in either direction.
        for (int i = 0; i < 11; ++i)
            seen.insert(page = step(page));
        EXPECT_EQ(page, kContentsPage);
        EXPECT_EQ(seen.size(), 11u);
    }
}

TEST(HelpPageRing, ANumberThatIsNoPageLeadsToTheContents) {
    // These numbers are the gaps 5 and 10, the values beyond the ends 0 and 17, and a negative
    // value; none is in the ring or the table.
    for (std::int16_t number : {0, 5, 10, 17, -1}) {
        EXPECT_EQ(NextHelpPage(number), kContentsPage) << number;
        EXPECT_EQ(PreviousHelpPage(number), kContentsPage) << number;
        EXPECT_EQ(FindHelpPage(number), nullptr) << number;
    }
}

TEST(HelpPages, FrameCaptionIsThePrefixAndThePageCaptionWithItsBlanks) {
    EXPECT_EQ(FrameCaptionFor(1), "KOVALT-Hilfe: Inhalt");
    // Page 7's caption keeps its two blanks after the arrow, and page 8's has one; both are kept
    // exactly as designed.
    EXPECT_EQ(FrameCaptionFor(7), "KOVALT-Hilfe: Kurzanleitung ->  Berechnung auf Biegung");
    EXPECT_EQ(FrameCaptionFor(8), "KOVALT-Hilfe: Kurzanleitung -> Berechnung auf Biegung");
    EXPECT_EQ(FrameCaptionFor(3), "KOVALT-Hilfe: Flächenpressung - Torsion");
    for (std::int16_t number : {9, 14, 16})
        EXPECT_EQ(FrameCaptionFor(number), "KOVALT-Hilfe: Träger-> Einachsige Belastung");
    EXPECT_EQ(FrameCaptionFor(11), "KOVALT-Hilfe: Berechnung auf Doppelbiegung");
    // Page 4's caption is only required to be non-empty.
    EXPECT_GT(FrameCaptionFor(4).size(), std::string("KOVALT-Hilfe: ").size());
}

TEST(HelpPages, OnlyTheContentsAndTheBeamPagesTakeTheCaptionOnEveryActivation) {
    // Exactly these five pages use CaptionMoment::OnActivate; every other page in the table must
    // not.
    const std::set<std::int16_t> onActivate = {1, 9, 14, 16, 11};
    for (const HelpPageInfo& page : HelpPages())
        EXPECT_EQ(page.captionMoment == CaptionMoment::OnActivate, onActivate.count(page.number) == 1)
            << page.number;
}

TEST(HelpPages, SizesStayWithinTheDesignedRange) {
    for (const HelpPageInfo& page : HelpPages()) {
        EXPECT_GE(page.widthTwips, 7140) << page.number;
        EXPECT_LE(page.widthTwips, 7260) << page.number;
        EXPECT_GE(page.heightTwips, 6525) << page.number;
        EXPECT_LE(page.heightTwips, 7695) << page.number;
    }
    // Page 6 sits at the upper bound, 7695.
    EXPECT_EQ(FindHelpPage(6)->heightTwips, 7695); // the page that scrolls
}

TEST(HelpPages, CloseOrderUnloadsEveryPageOnceStartingWithTheContents) {
    std::vector<std::int16_t> closing(kCloseOrder.begin(), kCloseOrder.end());
    std::vector<std::int16_t> ring(kHelpPageRing.begin(), kHelpPageRing.end());
    EXPECT_EQ(closing.front(), kContentsPage);
    std::sort(closing.begin(), closing.end());
    std::sort(ring.begin(), ring.end());
    // Sorted, the close order equals the ring, so it holds every ring page exactly once.
    EXPECT_EQ(closing, ring);
}
