// The stress windows: controls and their places (twips).
#include "stress_sketches.h"
#include "stress_window.h"

#include "common/ui/look.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/picture_box.h"
#include "common/ui/window_placement.h"
#include "sections/core/allowable_stresses.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace kovalt::sektrum {
namespace {

// Sizes in twips. The bending window is 60 twips taller than the others because its take-over
// block, a label over four buttons, is taller.
constexpr double kWidth = 4740, kHeight = 6225, kBendingHeight = 6285;
constexpr double kBoxLeft = 3240, kBoxWidth = 1380, kRowHeight = 315;

QString utf8(std::string_view s) {
    // The length is passed explicitly because a string_view need not end in a terminator.
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

LoadSketch sketchOf(StressKind kind) {
    switch (kind) {
    case StressKind::Tension:
        return LoadSketch::Tension;
    case StressKind::Compression:
        return LoadSketch::Compression;
    case StressKind::Bending:
        return LoadSketch::Bending;
    case StressKind::Torsion:
        return LoadSketch::Torsion;
    }
    // A value outside the four enumerators falls back to the tension sketch.
    return LoadSketch::Tension;
}

// The result symbol and its unit, drawn as the picture before the result box.
QImage symbolPicture(const QString& symbol, QSize size, const QColor& background) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(SuiteFont("Times New Roman", 10, true, true));
    p.setPen(QColor(0, 0, 128));
    // Right-aligned so the symbol and unit end against the result box that follows.
    p.drawText(image.rect(), Qt::AlignVCenter | Qt::AlignRight, symbol + " [N/mm^2]:");
    return image;
}

} // namespace

StressWindow::StressWindow(StressKind kind, QWidget* profileWindow, std::function<ProfileRows()> rows,
                           int profile)
    : QWidget(profileWindow), kind_(kind), profileWindow_(profileWindow), rows_(std::move(rows)) {
    const StressWindowText& texts = StressWindowTexts(kind);
    setWindowTitle(utf8(texts.caption));
    // No close box and no task-bar entry.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // Closing deletes the window, so every close ends its life.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(DefaultFont());
    const bool bending = kind == StressKind::Bending;
    // Only the bending window gets the taller client height. buildList reads the same choice to
    // size its frame.
    SetFixedClientSize(this, kWidth, bending ? kBendingHeight : kHeight);
    Picture1 = new PictureBox(this);
    Picture1->setGeometry(TwRect(120, 90, kWidth - 240, 1230));
    Picture1->setPicture(LoadCaseSketch(sketchOf(kind), Picture1->size()));
    buildFields(1380);
    const double resultTop = buildTakeOvers(2190, profile);
    resultLabel = new QLabel(utf8(texts.resultLabel), this);
    resultLabel->setGeometry(TwRect(120, resultTop, 1320, kRowHeight));
    symbol = new PictureBox(this);
    symbol->setGeometry(TwRect(1440, resultTop, kBoxLeft - 1500, kRowHeight));
    symbol->setPicture(symbolPicture(utf8(texts.symbol), symbol->size(), palette().color(QPalette::Window)));
    result_ = new NumericEdit(this);
    result_->setGeometry(TwRect(kBoxLeft, resultTop, kBoxWidth, kRowHeight));
    // The result box only shows output. The disabled text colour is set to QBColor(0) so the value
    // stays readable instead of greyed.
    result_->setEnabled(false);
    QPalette readable = result_->palette();
    readable.setColor(QPalette::Disabled, QPalette::Text, QBColor(0));
    result_->setPalette(readable);
    result_->setAccessibleName(utf8(texts.resultLabel));
    Command3 = new QPushButton("Berechnen", this);
    Command3->setGeometry(TwRect(120, resultTop + 420, 2190, 420));
    Command4 = new QPushButton("Abbrechen", this);
    Command4->setGeometry(TwRect(2430, resultTop + 420, 2190, 420));
    // Positions below the take-overs all follow from resultTop. The buttons start 420 twips under
    // it and the list frame 960 under it.
    buildList(resultTop + 960);
    // The handlers are connected only after every control exists. Checking Ruhend in buildList
    // therefore does not trigger the list refill; Form_Activate fills the list.
    connectHandlers();
    alignToProfileWindow();
}

void StressWindow::alignToProfileWindow() {
    if (!profileWindow_) return;
    const QRect owner = profileWindow_->frameGeometry();
    // QRect::right() is left + width - 1, so the +1 makes the right edges meet. For an owner at x
    // = 100 with width 800 (right 899) and a frame width of 300, the window moves to x = 600.
    move(owner.right() + 1 - frameGeometry().width(), owner.top());
}

void StressWindow::buildFields(double top) {
    const StressWindowText& texts = StressWindowTexts(kind_);
    const std::string_view labels[] = {texts.loadLabel, texts.sectionLabel};
    for (size_t i = 0; i < 2; ++i) {
        auto* label = new QLabel(utf8(labels[i]), this);
        // The load row and the section row are 390 twips apart, each label ending 60 twips before
        // the box.
        label->setGeometry(TwRect(120, top + 390 * i, kBoxLeft - 180, kRowHeight));
        auto* box = new NumericEdit(this);
        box->setGeometry(TwRect(kBoxLeft, top + 390 * i, kBoxWidth, kRowHeight));
        box->setTypedLengthLimit(14);
        // The accessible name is the label text with its white space collapsed and its final
        // character dropped.
        box->setAccessibleName(utf8(labels[i]).simplified().chopped(1));
        // The buddy lets the label's mnemonic move focus into its box.
        label->setBuddy(box);
        fields_[i] = box;
        (i == 0 ? loadLabel : sectionLabel) = label;
    }
}

// The take-over buttons; returns the top of the result row below them.
double StressWindow::buildTakeOvers(double top, int profile) {
    // Each take-over button reports its own TakeOver value to takeOver when clicked.
    const auto button = [this](TakeOver which, double left, double y, double width, double height) {
        auto* b = new QPushButton(utf8(TakeOverCaption(which)), this);
        b->setGeometry(TwRect(left, y, width, height));
        connect(b, &QPushButton::clicked, this, [this, which] { takeOver(which); });
        return b;
    };
    switch (kind_) {
    case StressKind::Tension:
    case StressKind::Compression:
        Command1 = button(TakeOver::Area, 120, top, kWidth - 240, 390);
        // A single button 390 twips high plus a 150 twip gap.
        return top + 540;
    case StressKind::Torsion:
        Command1 = button(TakeOver::TorsionModulus, 120, top, kWidth - 240, 390);
        Command1->setFont(SuiteFont("MS Sans Serif", 7));
        return top + 540;
    case StressKind::Bending:
        break;
    }
    Label4 = new QLabel("Widerstandsmoment aus Profilrechnung entnehmen:", this);
    Label4->setGeometry(TwRect(120, top, kWidth - 240, 240));
    const TakeOver buttons[] = {TakeOver::Wx1, TakeOver::Wy1, TakeOver::Wx2, TakeOver::Wy2};
    QPushButton** commands[] = {&Command1, &Command2, &Command5, &Command6};
    for (int i = 0; i < 4; ++i) {
        *commands[i] = button(buttons[i], 120 + i * 1125, top + 270, 1065, 345);
        (*commands[i])->setVisible(TakeOverShown(buttons[i], profile));
    }
    // 270 for the label, 345 for the buttons and 165 gap below them.
    return top + 780;
}

void StressWindow::buildList(double top) {
    Frame1 = new QGroupBox(QString::fromUtf8("Zulässige Spannungen-Überschlagswerte im Maschinenbau:"), this);
    Frame1->setFont(SuiteFont("MS Sans Serif", 7));
    // The frame reaches down to 90 twips above the window's bottom, whichever of the two heights
    // applies.
    const double height = (kind_ == StressKind::Bending ? kBendingHeight : kHeight) - top - 90;
    Frame1->setGeometry(TwRect(60, top, kWidth - 120, height));
    Label5 = new QLabel("Belastung:", Frame1);
    Label5->setGeometry(TwRect(120, 270, 900, 270));
    const char* options[] = {"Ruhend", "Schwellend", "Wechselnd"};
    const double lefts[] = {960, 1980, 3180};
    for (int i = 0; i < 3; ++i) {
        Option3[i] = new QRadioButton(options[i], Frame1);
        Option3[i]->setGeometry(TwRect(lefts[i], 255, i == 2 ? 1320 : 1140, 300));
    }
    // Ruhend is the starting load case, which inittab1 reads as LoadCase::Static.
    Option3[0]->setChecked(true);
    Label6 = new QLabel(utf8(AllowableStressHeading(kind_)), Frame1);
    Label6->setGeometry(TwRect(75, 600, kWidth - 270, 240));
    Label6->setFont(SuiteFont("Courier New", 6));
    QPalette darkRed = Label6->palette();
    darkRed.setColor(QPalette::WindowText, QBColor(4));
    Label6->setPalette(darkRed);
    Liste1 = new QListWidget(Frame1);
    // The list fills the frame below the heading, leaving 90 twips at the bottom: 870 from the top
    // plus height - 960.
    Liste1->setGeometry(TwRect(90, 870, kWidth - 300, height - 960));
    Liste1->setFont(SuiteFont("Fixedsys", 9));
    // The heading starts where the rows' text starts, so that its words stand over their columns.
    const int textLeft = Liste1->x() + Liste1->frameWidth() +
                         Liste1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, Liste1) + 1;
    // The heading is placed again in pixels, now that the list's frame and style margin are known.
    // It ends at the list's right edge.
    Label6->setGeometry(textLeft, Label6->y(), Liste1->geometry().right() - textLeft, Label6->height());
}

} // namespace kovalt::sektrum
