// Form1: its controls at their designed places [twips], and the menu lines above them.
#include "form1.h"
#include "quantity_menu_bar.h"

#include "common/ui/look.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/picture_box.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace kovalt::converter {
namespace {
constexpr int kTypedLimit = 14; // characters a user may type into a row
constexpr double kButtonTops[kUnitRows] = {330, 750, 1140, 1530, 1920};
constexpr double kBoxTops[kUnitRows] = {330, 720, 1110, 1500, 1890};
} // namespace

void Form1::buildControls() {
    client_ = new QWidget(this);
    client_->setFixedSize(Tw(kClientWidthTwips), Tw(kClientHeightTwips));
    for (int i = 0; i < kUnitRows; ++i) {
        ein[i] = new QPushButton("Ein", client_);
        ein[i]->setObjectName(QStringLiteral("ein%1").arg(i));
        ein[i]->setGeometry(TwRect(180, kButtonTops[i], 2925, 285));
        ein[i]->setFont(SuiteFont("Courier New", 9));
        inp[i] = new NumericEdit(client_);
        inp[i]->setObjectName(QStringLiteral("inp%1").arg(i));
        inp[i]->setGeometry(TwRect(3210, kBoxTops[i], 2115, 315));
        inp[i]->setTypedLengthLimit(kTypedLimit);
    }
    Label1 = new QLabel(client_);
    Label1->setGeometry(TitleBox());
    Label1->setStyleSheet("color: rgb(0, 192, 0);");
    Label1->hide();
    Picture1 = new PictureBox(client_);
    Picture1->move(Tw(5460), Tw(330));
    Picture1->setAutoSize(true);
    Command1 = new QPushButton("Info", client_);
    Command1->setGeometry(TwRect(5460, 1020, 1545, 375));
    Command3 = new QPushButton(QString::fromUtf8("Löschen"), client_);
    Command3->setGeometry(TwRect(5460, 1440, 1545, 375));
    Command2 = new QPushButton("Beenden", client_);
    Command2->setGeometry(TwRect(5460, 1860, 1545, 375));
}

void Form1::buildMenu() {
    menuBar = new QuantityMenuBar(this);
    for (const Quantity& q : Quantities())
        menuBar->addEntry(
            QString::fromUtf8(q.control.data(), static_cast<qsizetype>(q.control.size())),
            QString::fromUtf8(q.menuCaption.data(), static_cast<qsizetype>(q.menuCaption.size())));
}

QToolButton* Form1::menuEntry(const QString& control) const {
    for (QToolButton* entry : menuBar->entries())
        if (entry->objectName() == control) return entry;
    return nullptr;
}

// The menu lines take the window's width; the client area sits below them.
void Form1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int barHeight = menuBar->heightForWidth(width());
    menuBar->setGeometry(0, 0, width(), barHeight);
    client_->move(0, barHeight);
}

// The title's designed box, as high as a line of its font so that no letter loses its top.
QRect Form1::TitleBox() {
    return TwRect(5460, 60, 1665, 225);
}

// A title wider than its designed box (the fonts here are wider than the design's) grows to the
// left, so that it is never cut at the window's edge.
void Form1::fitTitle() {
    const QRect designed = TitleBox();
    const int width = qMax(designed.width(), Label1->fontMetrics().horizontalAdvance(Label1->text()) + 2);
    const int left = qMin(designed.left(), client_->width() - width - 1);
    Label1->setGeometry(left, designed.top(), width, designed.height());
}

void Form1::setsreen() {
    const int width = Tw(kClientWidthTwips);
    resize(width, menuBar->heightForWidth(width) + Tw(kClientHeightTwips));
}

} // namespace kovalt::converter
