// Form13: result page 2.
#include "form13.h"

#include "diagram_picture.h"
#include "form10.h"
#include "form4.h"
#include "modul1.h"
#include "result_module.h"

#include "beam_uniaxial/core/result_page_values.h"

#include "common/ui/look.h"
#include "common/ui/messages.h"
#include "common/ui/picture_box.h"
#include "common/ui/services.h"

#include <QLabel>
#include <QPagedPaintDevice>
#include <QPainter>

namespace kovalt::zazidid {
namespace {

// One line a row of the page.
// clang-format off
constexpr PageCaption kValueCaptions[] = {
    {"Biegemomente an den Trägerpositionen dx1, dx2 und dx3:", 7230, 1410},
    {"Mb1:", 7230, 1890}, {"[Nm]", 8880, 1890}, {"dx1:", 9300, 1890}, {"[mm]", 10770, 1890},
    {"Mb2:", 7230, 2130}, {"[Nm]", 8880, 2130}, {"dx2:", 9300, 2130}, {"[mm]", 10770, 2130},
    {"Mb3:", 7230, 2370}, {"[Nm]", 8880, 2370}, {"dx3:", 9300, 2370}, {"[mm]", 10770, 2370},
    {"Maximales Biegemoment:", 7530, 2730},
    {"Mbmax:", 7200, 3150}, {"[Nm]", 9000, 3150}, {"d:", 9420, 3150}, {"[mm]", 10770, 3150},
};
// clang-format on

constexpr PageCaption kTableCaptions[] = {
    {"Biegemomente Mb - Maximalwerte", 630, 3720},
    {"Pkt.         Mb [Nm] ", 630, 4050},
    {"Position d [mm]", 2340, 4050},
    {"Auflagekräfte F und Biegemomente Mb in den Lagern", 4710, 3720},
    {"Lager   Lagermoment Mb [Nm]       Auflagekraft F [kN] ", 4710, 4020},
    {"Koordinate d [mm]", 8850, 4020},
};

constexpr const char* kPrintFailure = "Drucker nicht betriebsbereit. Drucken nicht möglich !";

// The window as it stands on the screen, as large as the page allows.
void paintWindow(QWidget* window, QPainter& painter, QPagedPaintDevice& device) {
    constexpr int kSharpness = 4;
    QImage shot(window->size() * kSharpness, QImage::Format_RGB32);
    shot.setDevicePixelRatio(kSharpness);
    shot.fill(Qt::white);
    window->render(&shot);
    const QRect page = device.pageLayout().paintRectPixels(device.logicalDpiX());
    const QSize fitted = window->size().scaled(page.size(), Qt::KeepAspectRatio);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), fitted), shot);
}

} // namespace

Form13::Form13(Modul1& module) : ResultPageWindow(module, "2: Biegemomente - Lagerkräfte und Lagermomente") {
    buildControls();
    connectHandlers();
}

void Form13::buildControls() {
    bild1 = sketchPicture("bild1", 30, 30);
    biege = diagramPicture("biege", 30, 1800);
    biege->setAccessibleName("Biegemomente");
    for (PictureBox** cover : {&pic1, &pic4}) {
        *cover = new PictureBox(this);
        (*cover)->setGeometry(TwRect(0, 0, 285, 375));
        SetDiagramScale(*cover);
        (*cover)->setAutoSize(true);
        (*cover)->hide();
    }
    pic1->setObjectName("pic1");
    pic4->setObjectName("pic4");
    Picture1 = pageButton("Seite drucken", ButtonSymbol::Print, 7440, 0, 1665, 375);
    Picture6 = pageButton("Seite speichern", ButtonSymbol::Save, 7440, 360, 1665, 375);
    Picture4 = pageButton("Abbrechen", ButtonSymbol::Leave, 7440, 750, 1680, 555);
    Picture5 = pageButton("1 Querkräfte Durchbiegung", ButtonSymbol::Table, 9330, 30, 1680, 555);
    Picture2 = pageButton("3 Maximalwerte Übersicht", ButtonSymbol::Table, 9330, 690, 1680, 555);
    buildValueColumn();
    buildExtremeTable();
    buildBearingTable();
}

void Form13::buildValueColumn() {
    addCaptions(kValueCaptions);
    static constexpr double kRowTops[] = {1890, 2130, 2370};
    for (int k = 0; k < 3; ++k) {
        fe[2 * k] = valueLabel(7680, kRowTops[k]);
        fe[2 * k + 1] = valueLabel(9600, kRowTops[k]);
    }
    fe[6] = valueLabel(7800, 3150);
    fe[7] = valueLabel(9585, 3150);
}

void Form13::buildExtremeTable() {
    addCaptions(kTableCaptions);
    for (int m = 0; m < 12; ++m) {
        const double top = 4320 + m * (7500 - 4320) / 11.0;
        caption(QString::number(m + 1), 630, top);
        we[2 * m] = valueLabel(1020, top);
        we[2 * m + 1] = valueLabel(2310, top);
    }
    groupFrame(540, 3990, 3900, 3780);
}

void Form13::buildBearingTable() {
    for (int r = 0; r < 12; ++r) {
        caption(QString(QChar('A' + r)), 4830, 4290 + 270 * r);
        for (int j = 0; j < 3; ++j) {
            static constexpr double kLefts[] = {5460, 7170, 8850};
            lg[3 * r + j] = valueLabel(kLefts[j], 4320 + 270 * r);
        }
    }
    groupFrame(4620, 3960, 6480, 3600);
}

void Form13::connectHandlers() {
    connect(Picture1, &PictureBox::clicked, this, &Form13::Picture1_Click);
    connect(Picture2, &PictureBox::clicked, this, &Form13::Picture2_Click);
    connect(Picture4, &PictureBox::clicked, this, &Form13::Picture4_Click);
    connect(Picture5, &PictureBox::clicked, this, &Form13::Picture5_Click);
    connect(Picture6, &PictureBox::clicked, this, &Form13::Picture6_Click);
}

void Form13::Form_Activate() {
    module_.form4().hide();
    move(x(), 0);
    if (results().form10()) results().form10()->hide();
}

void Form13::Form_Paint() {
    bild1->cls();
    biege->cls();
    module_.SketchTargetForm = this;
    module_.DrawBeamSketch();
    results().PlotBendingMomentDiagram();
    const auto values = MomentPage(results().solver.ResultLines);
    SetCaptions(we, values.we);
    SetCaptions(fe, values.fe);
    SetCaptions(lg, values.lg);
}

void Form13::coverWithStillImage(PictureBox* cover, PictureBox* picture) {
    activateWindow();
    cover->move(picture->pos());
    cover->setPicture(picture->image());
    cover->show();
}

void Form13::PrintResultPage2() {
    // The page is printed from its widgets, not from the screen, so nothing pending needs to run
    // first; a press queued meanwhile waits for the print to end.
    if (AskYesNo("Drucken", "Aktive Seite auf Drucker ausgeben ?", this) == "N") {
        activateWindow();
        return;
    }
    coverWithStillImage(pic1, bild1);
    coverWithStillImage(pic4, biege);
    const bool printed =
        services().printPage(windowTitle(), [this](QPainter& painter, QPagedPaintDevice& device) {
            paintWindow(this, painter, device);
        });
    if (!printed) {
        MsgBox(kPrintFailure, "Error", kMsgCritical, this);
        return;
    }
    pic4->setPicture(QImage());
    pic4->hide();
}

void Form13::Picture1_Click() {
    PrintResultPage2();
}

void Form13::Picture2_Click() {
    results().ChangePage(ResultPage::Page2, ResultPage::Page3);
}

void Form13::Picture4_Click() {
    results().ReturnToInput();
}

void Form13::Picture5_Click() {
    results().ChangePage(ResultPage::Page2, ResultPage::Page1);
}

void Form13::Picture6_Click() {
    results().ExportReportPageRtf(ReportPage::Moments);
}

} // namespace kovalt::zazidid
