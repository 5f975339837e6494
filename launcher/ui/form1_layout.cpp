// Form1: controls and their places (twips).
#include "form1.h"
#include "form7.h"
#include "torsion_case_pictures.h"

#include "common/ui/calculator/calculator_actions.h"
#include "common/ui/calculator/picture_buttons.h"
#include "common/ui/calculator/value_rows.h"
#include "common/ui/look.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/picture_box.h"
#include "common/ui/window_placement.h"
#include "launcher/core/torsion_case.h"

#include <QGroupBox>

namespace kovalt {
namespace {
constexpr double kClientWidth = 10935, kClientHeight = 4950;
constexpr double kButtonWidth = 1500, kButtonHeight = 510, kButtonPitch = 1600;
constexpr double kButtonLine1 = 3720, kButtonLine2 = 4320;
constexpr double kCaseWidth = 1305, kCaseHeight = 810;
} // namespace

Form1::Form1(QWidget* launcher) : QWidget(nullptr), launcher_(launcher) {
    setWindowTitle("Torsion");
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(DefaultFont());
    SetFixedClientSize(this, kClientWidth, kClientHeight);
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
    g.captionLeft = 180, g.captionWidth = 2640;
    g.boxLeft = 2880, g.boxWidth = 2100;
    g.unitLeft = 5100, g.unitWidth = 1080;
    g.top = 300, g.pitch = 390, g.height = 315;
    rows_ = std::make_unique<ValueRows>(Frame2, torsion::kRowCount, g);
    // The captions line up at their colons only in a fixed-pitch font.
    rows_->setCaptionFont(SuiteFont("Courier New", 9));
    for (int row : {torsion::kSectionModulusRow, torsion::kTorsionInertiaRow})
        rows_->setResultRow(row, QBColor(2));
    rows_->setShown(5, false);
    rows_->box(5)->setEnabled(false);
}

void Form1::buildPictures() {
    b7 = new PictureBox(this);
    b7->setSunkenBorder(true);
    b7->setGeometry(TwRect(6660, 120, 4035, 2610));
    Frame1 = new QGroupBox("Auswahl:", this);
    Frame1->setGeometry(TwRect(6540, 2820, 4275, 2010));
    const double lefts[] = {105, 1485, 2865, 795, 2175};
    for (int c = 1; c <= 5; ++c) {
        auto* picture = new PictureBox(Frame1);
        picture->setGeometry(TwRect(lefts[c - 1], c <= 3 ? 255 : 1110, kCaseWidth, kCaseHeight));
        picture->setPicture(TorsionCasePicture(c, picture->size()));
        picture->setAccessibleName(TorsionCaseName(c));
        picture->setCursor(Qt::PointingHandCursor);
        b_[static_cast<size_t>(c - 1)] = picture;
    }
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

} // namespace kovalt
