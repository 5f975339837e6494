// Form1: controls and their places (twips).
#include "form1.h"
#include "torsion_case_pictures.h"

#include "common/ui/calculator/calculator_actions.h"
#include "common/ui/calculator/picture_buttons.h"
#include "common/ui/look.h"
#include "common/ui/numeric_edit.h"
#include "launcher/core/torsion_case.h"

#include <QGroupBox>

namespace kovalt::launcher {
namespace {
// Client size of the window in twips, handed to CalculatorWindow together with the title.
constexpr double kClientWidth = 10935, kClientHeight = 4950;
// Button columns step by kButtonPitch from a left edge of 120: column 3 starts at 120 + 3 * 1600 =
// 4920, and a 1500-wide button leaves a 100-twip gap to the next column.
constexpr double kButtonWidth = 1500, kButtonHeight = 510, kButtonPitch = 1600;
constexpr double kButtonLine1 = 3720, kButtonLine2 = 4320;
constexpr double kCaseWidth = 1305, kCaseHeight = 810;
} // namespace

// p1 to p8 and Picture18 stay null until buildButtons has run, so the build steps come before
// connectHandlers.
Form1::Form1(QWidget* launcher)
    : CalculatorWindow("Torsion", kClientWidth, kClientHeight), launcher_(launcher) {
    // The window is deleted when it closes, so the QPointer Form5 keeps to it becomes null again.
    setAttribute(Qt::WA_DeleteOnClose);
    buildRows();
    buildPictures();
    buildButtons();
    connectHandlers();
    CentreCalculatorWindow(this); // Form_Load
}

Form1::~Form1() = default;

void Form1::buildRows() {
    Frame2 = new QGroupBox("Werte:", this);
    Frame2->setGeometry(TwRect(120, 60, 6300, 3540));
    ValueRows::Geometry g;
    g.captionLeft = 180;
    g.captionWidth = 2640;
    g.boxLeft = 2880;
    g.boxWidth = 2100;
    g.unitLeft = 5100;
    g.unitWidth = 1080;
    g.top = 300;
    g.pitch = 390;
    g.height = 315;
    // The columns fit inside Frame2's 6300-twip width: captions end at 2820, before the boxes at
    // 2880; boxes end at 4980, before the units at 5100; units end at 6180.
    buildValueRows(Frame2, torsion::kRowCount, g);
    ValueRows& rows = valueRows();
    // The captions line up at their colons only in a fixed-pitch font.
    rows.setCaptionFont(SuiteFont("Courier New", 9));
    // Both result rows get the same colour through setResultRow.
    for (int row : {torsion::kSectionModulusRow, torsion::kTorsionInertiaRow})
        rows.setResultRow(row, QBColor(2));
    // Row 5 is hidden and also disabled, so it neither shows nor takes focus or typing.
    rows.setShown(5, false);
    rows.box(5)->setEnabled(false);
}

void Form1::buildPictures() {
    // The case drawing ends at 120 + 2610 = 2730, just above the case strip's frame at 2820.
    buildCaseDrawing({6660, 120, 4035, 2610});
    CaseStripLayout strip;
    strip.frame = {6540, 2820, 4275, 2010};
    // Five picture places inside the strip: three on the upper line and two on the lower line, set
    // between them.
    strip.pictures = {{105, 255}, {1485, 255}, {2865, 255}, {795, 1110}, {2175, 1110}};
    strip.pictureSize = {kCaseWidth, kCaseHeight};
    buildCaseStrip(strip, TorsionCasePicture, TorsionCaseName);
}

void Form1::buildButtons() {
    const auto button = [this](const char* caption, ButtonSymbol symbol, int column, double top) {
        return MakePictureButton(this, QString::fromUtf8(caption), symbol, 120 + column * kButtonPitch, top,
                                 kButtonWidth, kButtonHeight);
    };
    p1 = button("Berechnen", ButtonSymbol::Calculate, 0, kButtonLine1);
    p2 = button("Neu", ButtonSymbol::New, 1, kButtonLine1);
    p4 = button("Drucken", ButtonSymbol::Print, 2, kButtonLine1);
    Picture18 = button("Seite speichern", ButtonSymbol::Save, 3, kButtonLine1);
    p3 = button("Info", ButtonSymbol::Info, 0, kButtonLine2);
    p5 = button("Beenden", ButtonSymbol::Leave, 1, kButtonLine2);
    p8 = button("Schubmodul", ButtonSymbol::Table, 2, kButtonLine2);
}

} // namespace kovalt::launcher
