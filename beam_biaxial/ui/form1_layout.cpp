// Form1's controls at their places (twips): the graphics frame with its seven pictures, legend,
// view buttons, slider and read-out; the frames of support forces and maxima; the page buttons.
#include "form1.h"

#include "legend_picture.h"

#include "common/ui/calculator/picture_buttons.h"
#include "common/ui/focus_scroll_bar.h"
#include "common/ui/look.h"
#include "common/ui/picture_box.h"
#include "common/ui/whole_text.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace kovalt::zwilar {
namespace {

// All seven drawing pictures share this size; the legend picture below is taller, at 1215.
constexpr double kPictureWidth = 4440, kPictureHeight = 975; // twips
// The horizontal scale is the same in every picture, so a distance lands at the same x in each.
// drawCursorLine relies on that to draw one cursor position across all of them.
constexpr double kTwipsAcross = 6.731564;                    // per unit, all seven pictures
// These are the default size of a result cell; cell() uses a width only when it is greater than 0.
constexpr double kCellWidth = 1515, kCellHeight = 285;
// The cells of the maxima frames leave room for their captions beside them.
constexpr double kMaximumCellWidth = 1230;
// The four support rows are placed relative to this top.
constexpr double kSupportFrameTop = 4050;

/// A drawing picture of the window: white, sunken, "Small Fonts", its own units down.
PictureBox* drawingPicture(QWidget* parent, const char* name, double left, double top, double originY,
                           double twipsDown) {
    // The scale is set before cls(), so the clear uses the picture's final state. The origin is 0
    // across and originY down; for example, fr uses -10, which leaves room above its zero line.
    auto* picture = new PictureBox(parent);
    picture->setObjectName(name);
    picture->setGeometry(TwRect(left, top, kPictureWidth, kPictureHeight));
    picture->setSunkenBorder(true);
    picture->setBackColor(QBColor(15));
    picture->setFont(SuiteFont("Small Fonts", 6.75));
    picture->setScaleTwips(0, originY, kTwipsAcross, twipsDown);
    picture->cls();
    return picture;
}

// The label takes its size from its text rather than from a fixed rectangle.
QLabel* label(QWidget* parent, const QString& text, double left, double top) {
    auto* l = new QLabel(text, parent);
    l->move(Tw(left), Tw(top));
    l->adjustSize();
    return l;
}

// lower() puts the frame beneath its siblings, so the captions and cells over its area stay
// visible whether they were created before or after it.
void frame(QWidget* parent, const QString& title, double left, double top, double width, double height) {
    auto* box = new QGroupBox(title, parent);
    box->setGeometry(TwRect(left, top, width, height));
    box->lower();
}

} // namespace

// Pictures share places in pairs: mby and fy at (690, 1440), and mbx and fx at (5700, 1440). fr
// overlaps the legend "index". Only one of each pair is shown at a time, depending on whether
// moments or deflections are viewed.
void Form1::buildGraphics() {
    frame(this, QString(), 210, 30, 10815, 3825);
    label(this, "Grafische Darstellung x-Achse:", 690, 210);
    label(this, "Grafische Darstellung y-Achse:", 5700, 210);
    Bild1 = drawingPicture(this, "Bild1", 690, 450, 0, 4.159091);
    bild2 = drawingPicture(this, "bild2", 5700, 450, 0, 4.159091);
    Bild1->setAccessibleName("Trägerskizze x-Achse");
    bild2->setAccessibleName("Trägerskizze y-Achse");
    mby = drawingPicture(this, "mby", 690, 1440, 0, 7.038462);
    mbx = drawingPicture(this, "mbx", 5700, 1440, 0, 7.038462);
    fy = drawingPicture(this, "fy", 690, 1440, 0, 7.038462);
    fx = drawingPicture(this, "fx", 5700, 1440, 0, 7.038462);
    fr = drawingPicture(this, "fr", 690, 2580, -10, 10.166667);
    // The legend is not a drawingPicture: it has no user scale, and DrawLegend paints it in
    // pixels.
    index = new PictureBox(this);
    index->setObjectName("index");
    index->setGeometry(TwRect(690, 2550, kPictureWidth, 1215));
    DrawLegend(index);
    // The captions overlap in the same pairs as their pictures, and are hidden and shown with
    // them.
    captionMby = label(this, "Mby:", 270, 1500);
    captionMbx = label(this, "Mbx:", 5280, 1500);
    captionFy = label(this, "fy:", 270, 1500);
    captionFx = label(this, "fx:", 5280, 1500);
    captionFr = label(this, "fr:", 270, 2640);
    // Designed in the moment view.
    for (QWidget* w : std::initializer_list<QWidget*>{fy, fx, fr, captionFy, captionFx, captionFr})
        w->hide();
}

void Form1::buildReadOut() {
    label(this, "Anzeige:", 5700, 2520);
    Command1 = new QPushButton("Mb [Nm]", this);
    Command1->setGeometry(TwRect(6480, 2460, 1050, 330));
    Command1->setToolTip("Biegemomente anzeigen");
    Command6 = new QPushButton("f [mm]", this);
    Command6->setGeometry(TwRect(7590, 2460, 1050, 330));
    Command6->setToolTip("Durchbiegungen anzeigen");
    HScroll1 = new FocusScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName("HScroll1");
    HScroll1->setGeometry(TwRect(5790, 2850, 2265, 285));
    // The range is set before the value, so 1000 is not clipped to the default maximum.
    HScroll1->setRange(0, 1000);
    HScroll1->setSingleStep(1);
    HScroll1->setPageStep(100);
    HScroll1->setValue(1000); // the right end of the beam, where every distance starts
    HScroll1->setAccessibleName("d [mm]");
    label(this, "d [mm]:", 8640, 2600);
    // Cell 12 shows the distance d of the current slider position.
    cell(12, 8610, 2850)->setAccessibleName("d [mm]:");
    const QFont fixed = SuiteFont("Courier New", 8.25);
    // Both headers sit at the same place in a fixed-width font, so the spaces line their columns
    // up with cells 14, 13 and 15 below.
    momentHeader = label(this, " Mby[Nm]:       Mbx[Nm]: ", 5700, 3220);
    deflectionHeader = label(this, " fy[mm]:        fx[mm]:        fr[mm]:", 5700, 3220);
    for (QLabel* header : {momentHeader, deflectionHeader}) {
        header->setFont(fixed);
        header->adjustSize();
    }
    deflectionHeader->hide();
    // The read-out cells change their meaning with the view; their names say which axis.
    cell(14, 5700, 3460)->setAccessibleName("Anzeige x-Achse");
    cell(13, 7290, 3460)->setAccessibleName("Anzeige y-Achse");
    cell(15, 8880, 3460)->setAccessibleName("fr[mm]");
    Lagerkraft[15]->hide();
}

// Support row i uses cells 3·i and 3·i + 1, the y and x forces. For example, support D (i = 3)
// writes cells 9 and 10.
void Form1::buildCells() {
    frame(this, "Lagerkräfte", 180, kSupportFrameTop, 10845, 1695);
    const double rowTops[] = {320, 620, 920, 1220};
    for (int i = 0; i < 4; ++i) {
        const QChar letter('A' + i);
        const double top = kSupportFrameTop + rowTops[i];
        label(this, QString("Lager %1 ->").arg(letter), 420, top + 30);
        label(this, QString("F(%1)y [kN]:").arg(letter), 2100, top + 30);
        cell(3 * i, 3180, top)->setAccessibleName(QString("F(%1)y [kN]").arg(letter));
        label(this, QString("F(%1)x [kN]:").arg(letter), 5700, top + 30);
        cell(3 * i + 1, 6780, top)->setAccessibleName(QString("F(%1)x [kN]").arg(letter));
    }
    // In this frame cell 16 holds the position and 17 the moment; in the Mbx frame the position is
    // 19 and the moment 18.
    frame(this, "Maximales Biegemoment zur x-Achse =>Mby", 180, 5850, 5370, 615);
    label(this, "Position ->d [mm]:", 270, 6130);
    cell(16, 1860, 6100, kMaximumCellWidth)->setAccessibleName("Position ->d [mm]:");
    label(this, "Mby [Nm]:", 3195, 6130);
    cell(17, 4095, 6100, kMaximumCellWidth)->setAccessibleName("Mby [Nm]:");
    frame(this, "Maximales Biegemoment zur y-Achse =>Mbx", 5580, 5850, 5445, 615);
    label(this, "Position ->d [mm]:", 5670, 6130);
    cell(19, 7260, 6100, kMaximumCellWidth)->setAccessibleName("Position ->d [mm]:");
    label(this, "Mbx [Nm]:", 8610, 6130);
    cell(18, 9510, 6100, kMaximumCellWidth)->setAccessibleName("Mbx [Nm]:");
    frame(this, "Maximale Durchbiegung => fr", 180, 6510, 10845, 645);
    label(this, "Position ->d [mm]:", 270, 6800);
    cell(24, 1860, 6770, kMaximumCellWidth)->setAccessibleName("Position ->d [mm]:");
    label(this, "fy [mm]:", 3225, 6800);
    cell(25, 3960, 6770, kMaximumCellWidth)->setAccessibleName("fy [mm]:");
    label(this, "fx [mm]:", 5580, 6800);
    cell(26, 6330, 6770, kMaximumCellWidth)->setAccessibleName("fx [mm]:");
    label(this, "fr [mm]:", 7935, 6800);
    cell(27, 8655, 6770, kMaximumCellWidth)->setAccessibleName("fr [mm]:");
}

void Form1::buildButtons() {
    Picture14 = MakePictureButton(this, "Seite drucken", ButtonSymbol::Print, 180, 7260, 1695, 870);
    Picture1 = MakePictureButton(this, "Seite speichern", ButtonSymbol::Save, 2010, 7260, 1845, 870);
    Picture2 = MakePictureButton(this, "Abbrechen", ButtonSymbol::Leave, 3990, 7260, 1695, 870);
}

// A width of 0 or less falls back to kCellWidth. The cell is stored in Lagerkraft at index n, so n
// must be non-negative and within that array.
QLineEdit* Form1::cell(int n, double left, double top, double width) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString("Lagerkraft%1").arg(n));
    edit->setGeometry(TwRect(left, top, width > 0 ? width : kCellWidth, kCellHeight));
    KeepTextWhole(edit);
    edit->setEnabled(false); // a value cell, never typed into
    // Disabled, yet as legible as any value.
    QPalette legible = edit->palette();
    legible.setColor(QPalette::Disabled, QPalette::Text, QBColor(0));
    edit->setPalette(legible);
    Lagerkraft[static_cast<size_t>(n)] = edit;
    return edit;
}

} // namespace kovalt::zwilar
