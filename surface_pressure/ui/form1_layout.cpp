// Form1: controls and their places (twips).
#include "contact_sketches.h"
#include "form1.h"

#include "common/ui/calculator/calculator_actions.h"
#include "common/ui/calculator/picture_buttons.h"
#include "common/ui/calculator/value_rows.h"
#include "common/ui/look.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/picture_box.h"
#include "common/ui/window_placement.h"
#include "surface_pressure/core/contact_labels.h"

#include <QGroupBox>
#include <QLabel>
#include <utility>

namespace kovalt::dorna {
namespace {
// All sizes in this file are twips; the sketch header gives 3150 twips for 210 pixels, that is 15
// twips per pixel.
constexpr double kClientWidth = 11100, kClientHeight = 5700;
constexpr double kRowsWidth = 4710;
// The columns follow one another: the caption ends at 150 + 1800 = 1950 where the box starts, the
// box ends at 3630, and the unit runs from 3690 to 4680, inside the 4710 of the frame.
constexpr double kCaptionLeft = 150, kCaptionWidth = 1800, kBoxLeft = 1950, kBoxWidth = 1680;
constexpr double kUnitLeft = 3690, kUnitWidth = 990, kRowHeight = 315, kRowsTop = 300;
// Button lefts are 120 + column × 2700, giving 120, 2820, 5520 and 8220; the last ends at 10800,
// inside the client width of 11100.
constexpr double kButtonWidth = 2580, kButtonHeight = 510, kButtonPitch = 2700;
// The second line starts 600 below the first: 510 of button height and a 90 gap.
constexpr double kButtonLine1 = 4440, kButtonLine2 = 5040;
constexpr double kCaseWidth = 1290, kCaseHeight = 810, kCasePitch = 870;

QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
} // namespace

// The order matters: buildPressureRow moves widgets that buildValueRows created in buildRows, and
// connectHandlers needs the buttons from buildButtons. The window is centred only after all
// controls exist.
Form1::Form1() : CalculatorWindow(QString::fromUtf8("Flächenpressung"), kClientWidth, kClientHeight) {
    buildRows();
    buildPressureRow();
    buildPictures();
    buildButtons();
    connectHandlers();
    CentreCalculatorWindow(this); // Form_Load
}

Form1::~Form1() = default;

void Form1::buildRows() {
    Frame2 = new QGroupBox("Werte:", this);
    Frame2->setGeometry(TwRect(120, 60, kRowsWidth, 2700));
    ValueRows::Geometry g;
    g.captionLeft = kCaptionLeft;
    g.captionWidth = kCaptionWidth;
    g.boxLeft = kBoxLeft;
    g.boxWidth = kBoxWidth;
    g.unitLeft = kUnitLeft;
    g.unitWidth = kUnitWidth;
    g.top = kRowsTop;
    // Rows are 390 apart but only 315 tall, which leaves a 75 gap between rows.
    g.pitch = 390;
    g.height = kRowHeight;
    buildValueRows(Frame2, kRowCount, g);
    // The 16-character captions line up at their colons only in a fixed-pitch face.
    valueRows().setCaptionFont(SuiteFont("Courier New", 9));
    // The window has no feld(6): its row stays hidden and takes no input.
    valueRows().setShown(6, false);
    feld(6)->setEnabled(false);
}

// The pressure row is row 7 of the value rows, moved into its own frame "---->".
void Form1::buildPressureRow() {
    // Frame3 starts at 2820, just below Frame2, which ends at 60 + 2700 = 2760.
    Frame3 = new QGroupBox("---->", this);
    Frame3->setGeometry(TwRect(120, 2820, kRowsWidth, 720));
    Label1 = bez(kPressureRow);
    Label2 = einheit(kPressureRow);
    // Each moved widget keeps the left and width of its column in the rows above, so the pressure
    // row lines up with them; only its parent and its top change.
    const std::pair<QWidget*, std::pair<double, double>> parts[] = {
        {Label1, {kCaptionLeft, kCaptionWidth}},
        {feld(kPressureRow), {kBoxLeft, kBoxWidth}},
        {Label2, {kUnitLeft, kUnitWidth}}};
    for (const auto& [widget, column] : parts) {
        // In Qt, changing a widget's parent hides it, so the show below is needed.
        widget->setParent(Frame3);
        widget->setGeometry(TwRect(column.first, kRowsTop, column.second, kRowHeight));
        widget->show();
    }
    // Label1 gets the default face, not the fixed-pitch face set for the rows in buildRows.
    Label1->setFont(DefaultFont());
    valueRows().setCaption(kPressureRow, FromView(kPressureCaption));
    valueRows().setUnit(kPressureRow, FromView(kPressureUnit));
}

void Form1::buildPictures() {
    // The sketch (3150 × 4155 twips) inside the sunken border of two pixels.
    buildCaseDrawing({4920, 90, 3210, 4215});
    b7->setAccessibleName("Skizze");
    CaseStripLayout strip;
    strip.frame = {8220, 60, 2760, 3810};
    // Cases fill two columns, left column first: case c sits at left 75 + ((c − 1) mod 2) × 1320
    // and top 240 + ((c − 1) / 2) × 870. Case 8 lands at (1395, 2850) and ends at 3660, inside the
    // strip's height of 3810.
    for (int c = kFirstCase; c <= kLastCase; ++c)
        strip.pictures.emplace_back(75 + (c - 1) % 2 * 1320, 240 + (c - 1) / 2 * kCasePitch);
    strip.pictureSize = {kCaseWidth, kCaseHeight};
    buildCaseStrip(strip, CasePicture, CasePictureName);
}

void Form1::buildButtons() {
    // The column picks the left edge and top picks the line, so a button's place does not depend
    // on the order of the calls below.
    const auto button = [this](const char* caption, ButtonSymbol symbol, int column, double top) {
        return MakePictureButton(this, QString::fromUtf8(caption), symbol, 120 + column * kButtonPitch, top,
                                 kButtonWidth, kButtonHeight);
    };
    p1 = button("Berechnen", ButtonSymbol::Calculate, 0, kButtonLine1);
    p2 = button("Neu", ButtonSymbol::New, 1, kButtonLine1);
    // The button names do not follow their places: Picture18 sits in column 2 of the first line
    // and p3 in column 0 of the second.
    Picture18 = button("Seite speichern", ButtonSymbol::Save, 2, kButtonLine1);
    p4 = button("Drucken", ButtonSymbol::Print, 3, kButtonLine1);
    p3 = button("Info", ButtonSymbol::Info, 0, kButtonLine2);
    p5 = button("Beenden", ButtonSymbol::Leave, 1, kButtonLine2);
    p8 = button("ISO-Gewinde", ButtonSymbol::Table, 2, kButtonLine2);
    p9 = button("Trapez-Gewinde", ButtonSymbol::Table, 3, kButtonLine2);
}

} // namespace kovalt::dorna
