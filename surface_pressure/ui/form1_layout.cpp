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

namespace kovalt::dorna {
namespace {
constexpr double kClientWidth = 11100, kClientHeight = 5700;
constexpr double kRowsWidth = 4710;
constexpr double kCaptionLeft = 150, kCaptionWidth = 1800, kBoxLeft = 1950, kBoxWidth = 1680;
constexpr double kUnitLeft = 3690, kUnitWidth = 990, kRowHeight = 315;
constexpr double kButtonWidth = 2580, kButtonHeight = 510, kButtonPitch = 2700;
constexpr double kButtonLine1 = 4440, kButtonLine2 = 5040;
constexpr double kCaseWidth = 1290, kCaseHeight = 810, kCasePitch = 870;

QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
} // namespace

Form1::Form1() {
    setWindowTitle(QString::fromUtf8("Flächenpressung"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(DefaultFont());
    SetFixedClientSize(this, kClientWidth, kClientHeight);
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
    g.captionLeft = kCaptionLeft, g.captionWidth = kCaptionWidth;
    g.boxLeft = kBoxLeft, g.boxWidth = kBoxWidth;
    g.unitLeft = kUnitLeft, g.unitWidth = kUnitWidth;
    g.top = 300, g.pitch = 390, g.height = kRowHeight;
    rows_ = std::make_unique<ValueRows>(Frame2, kInputRowCount, g);
    // The 16-character captions line up at their colons only in a fixed-pitch face.
    rows_->setCaptionFont(SuiteFont("Courier New", 9));
}

void Form1::buildPressureRow() {
    Frame3 = new QGroupBox("---->", this);
    Frame3->setGeometry(TwRect(120, 2820, kRowsWidth, 720));
    Label1 = new QLabel(FromView(kPressureCaption), Frame3);
    Label1->setGeometry(TwRect(kCaptionLeft, 300, kCaptionWidth, kRowHeight));
    pressure_ = new NumericEdit(Frame3);
    pressure_->setGeometry(TwRect(kBoxLeft, 300, kBoxWidth, kRowHeight));
    pressure_->setTypedLengthLimit(ValueRows::kTypedLength);
    pressure_->setAccessibleName(ValueRows::AccessibleCaption(Label1->text()));
    Label1->setBuddy(pressure_);
    Label2 = new QLabel(FromView(kPressureUnit), Frame3);
    Label2->setGeometry(TwRect(kUnitLeft, 300, kUnitWidth, kRowHeight));
}

void Form1::buildPictures() {
    b7 = new PictureBox(this);
    b7->setGeometry(TwRect(4950, 120, 3150, 4155));
    b7->setAccessibleName("Skizze");
    Frame1 = new QGroupBox("Auswahl:", this);
    Frame1->setGeometry(TwRect(8220, 60, 2760, 3810));
    for (int c = kFirstCase; c <= kLastCase; ++c) {
        auto* picture = new PictureBox(Frame1);
        const int line = (c - 1) / 2, column = (c - 1) % 2;
        picture->setGeometry(TwRect(75 + column * 1320, 240 + line * kCasePitch, kCaseWidth, kCaseHeight));
        picture->setPicture(CasePicture(c, picture->size()));
        picture->setAccessibleName(CasePictureName(c));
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
    Picture18 = button("Seite speichern", ButtonSymbol::Save, 2, kButtonLine1);
    p4 = button("Drucken", ButtonSymbol::Print, 3, kButtonLine1);
    p3 = button("Info", ButtonSymbol::Info, 0, kButtonLine2);
    p5 = button("Beenden", ButtonSymbol::Leave, 1, kButtonLine2);
    p8 = button("ISO-Gewinde", ButtonSymbol::Table, 2, kButtonLine2);
    p9 = button("Trapez-Gewinde", ButtonSymbol::Table, 3, kButtonLine2);
}

} // namespace kovalt::dorna
