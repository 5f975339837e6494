// The case label table, the report page values and the sketch texts of the pressure window.
#include "surface_pressure/core/contact_labels.h"
#include "surface_pressure/core/contact_report.h"
#include "surface_pressure/core/sketch_texts.h"

#include <gtest/gtest.h>

#include <cstddef>

using namespace kovalt::dorna;

namespace {

// Characters of a UTF-8 text, as a fixed-pitch face lines them up.
size_t Characters(std::string_view text) {
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx). So "Zylinderlänge l:",
    // with its two-byte ä, counts 16 although it holds 17 bytes.
    size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Covers only the shown input rows of each case; the pressure caption is separate and wider.
TEST(ContactLabels, EveryCaptionIsSixteenCharactersWithItsColonLast) {
    for (int c = kFirstCase; c <= kLastCase; ++c)
        for (int row = 0; row <= LastInputRow(c); ++row) {
            const std::string_view caption = ContactCaseCaptions()[c][row];
            EXPECT_EQ(Characters(caption), 16u) << caption;
            EXPECT_EQ(caption.back(), ':') << caption;
            EXPECT_EQ(ContactCaseUnits()[c][row], row == 0 ? "[N]" : "[mm]");
        }
}

TEST(ContactLabels, RowsOfEachCase) {
    // The same bounds the label table itself holds, written out independently.
    const std::array<int16_t, 9> last = {0, 3, 2, 2, 1, 4, 2, 3, 2};
    EXPECT_EQ(ContactCaseLastRow(), last);
    EXPECT_EQ(ContactCaseCaptions()[4][1], "Radius       r1:");
    EXPECT_EQ(ContactCaseCaptions()[5][3], "Mutterhöhe    m:");
    // Case 4 ends at row 1, so its row 2 is empty and hidden.
    EXPECT_TRUE(ContactCaseCaptions()[4][2].empty());
    EXPECT_TRUE(ContactRowShown(SphereOnPlane, kPressureRow));
    EXPECT_FALSE(ContactRowShown(SphereOnPlane, 2));
    // Row 6 is no feld and is hidden in every case, even below a case's last row.
    EXPECT_FALSE(ContactRowShown(Thread, 6));
    EXPECT_EQ(CasePictureText(2), "Kugel - Kugel");
    EXPECT_EQ(CasePictureText(8), "Bolzen-Nieten");
}

TEST(ContactReport, PrismPageAsTyped) {
    // Rows 4 and 5 hold text but are hidden in case 7, so the page skips them, and row 6 is never
    // listed.
    ContactRows rows{"1000", "10", "20", "50", "old", "old", "", "2"};
    EXPECT_EQ(ContactTemplateName(PrismGuide), "fs7.rf");
    EXPECT_EQ(ContactReportValues(PrismGuide, rows),
              (std::vector<std::string>{"1000", "10", "20", "50", "2"}));
}

TEST(ContactReport, PressureLosesItsBlanksInputsKeepThem) {
    // The pressure loses its inner blanks too, so " 8 1.4" becomes "81.4", while the inputs keep
    // their leading blanks.
    ContactRows rows{"1000", " .9473", " 10.863", "8", " 1.75", "", "", " 8 1.4"};
    EXPECT_EQ(ContactReportValues(Thread, rows),
              (std::vector<std::string>{"1000", " .9473", " 10.863", "8", " 1.75", "81.4"}));
}

TEST(SketchTexts, LettersAreThoseOfTheCaptions) {
    EXPECT_EQ(CaseSketchTexts(CylinderOnCylinder).letters,
              (std::vector<std::string_view>{"F", "l", "r1", "r2"}));
    EXPECT_EQ(CaseSketchTexts(Thread).letters, (std::vector<std::string_view>{"F", "H1", "d2", "m", "P"}));
    EXPECT_EQ(CaseSketchTexts(PrismGuide).letters, (std::vector<std::string_view>{"F", "b1", "b2", "l"}));
    for (int c = kFirstCase; c <= kLastCase; ++c) {
        EXPECT_FALSE(CaseSketchTexts(c).title.empty()) << c;
        // Notes exist only for the four steel cases and the thread case.
        const bool hertz = c <= SphereOnPlane;
        EXPECT_EQ(!CaseSketchTexts(c).note.empty(), hertz || c == Thread) << c;
    }
    // 9 is no case, so even the letters stay empty.
    EXPECT_TRUE(CaseSketchTexts(9).letters.empty());
}

} // namespace
