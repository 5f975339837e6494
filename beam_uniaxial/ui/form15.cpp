// Form15: result page 3.
#include "form15.h"

#include "form10.h"
#include "form13.h"
#include "form4.h"
#include "modul1.h"
#include "result_module.h"

#include "beam_uniaxial/core/result_page_values.h"

#include "common/ui/picture_box.h"

namespace kovalt::zazidid {
namespace {

// One line a row of the page.
// clang-format off
constexpr PageCaption kCaptions[] = {
    {"Maximalwerte:", 7530, 1830},
    {"Querkraft", 7530, 2400},
    {"Fqmax [kN]:", 7530, 2850},
    {"bei   d [mm]:", 7530, 3150},
    {"Biegemoment", 7530, 4050},
    {"Mbmax[Nm]:", 7530, 4500},
    {"bei    d [mm]:", 7530, 4800},
    {"Durchbiegung", 7530, 5790},
    {"fmax [mm]:", 7530, 6240},
    {"bei d [mm]:", 7530, 6540},
};
// clang-format on

} // namespace

Form15::Form15(Modul1& module) : ResultPageWindow(module, "3: Übersicht Maximalwerte") {
    buildControls();
    connectHandlers();
}

void Form15::buildControls() {
    Bild1 = sketchPicture("Bild1", 30, 30);
    quer = diagramPicture("quer", 30, 1740);
    quer->setAccessibleName("Querkräfte");
    biege = diagramPicture("biege", 30, 3480);
    biege->setAccessibleName("Biegemomente");
    biege2 = diagramPicture("biege2", 30, 5220);
    biege2->setAccessibleName("Durchbiegungen");
    Label1 = noDeflectionLabel(biege2, 0, 0);
    Pic4 = noDeflectionPicture("Pic4", 30, 5220);
    Picture2 = pageButton("Seite drucken", ButtonSymbol::Print, 7440, 0, 1665, 375);
    Picture2->setToolTip("Seite ausdrucken");
    Picture6 = pageButton("Seite speichern", ButtonSymbol::Save, 7440, 390, 1665, 375);
    Picture4 = pageButton("Abbrechen", ButtonSymbol::Leave, 7440, 750, 1680, 555);
    Picture5 = pageButton("1 Querkräfte Durchbiegung", ButtonSymbol::Table, 9330, 30, 1680, 555);
    Picture1 = pageButton("2 Lagerkräfte Momente", ButtonSymbol::Table, 9330, 690, 1680, 555);
    addCaptions(kCaptions);
    static constexpr double kTops[] = {2850, 3150, 4500, 4800, 6240, 6540};
    for (int i = 0; i < 6; ++i)
        fq[i] = valueLabel(i < 4 ? 8490 : 8430, kTops[i], 1545, 225);
    groupFrame(7440, 2310, 3600, 1200);
    groupFrame(7440, 3960, 3600, 1200);
    groupFrame(7440, 5700, 3600, 1200);
}

void Form15::connectHandlers() {
    connect(Picture1, &PictureBox::clicked, this, &Form15::Picture1_Click);
    connect(Picture2, &PictureBox::clicked, this, &Form15::Picture2_Click);
    connect(Picture4, &PictureBox::clicked, this, &Form15::Picture4_Click);
    connect(Picture5, &PictureBox::clicked, this, &Form15::Picture5_Click);
    connect(Picture6, &PictureBox::clicked, this, &Form15::Picture6_Click);
}

void Form15::Form_Activate() {
    module_.form4().hide();
    move(x(), 0);
}

void Form15::Form_Paint() {
    if (results().form10()) results().form10()->hide();
    if (results().form13()) results().form13()->hide();
    module_.SketchTargetForm = this;
    for (PictureBox* picture : {Bild1, quer, biege, biege2})
        picture->cls();
    const bool shown = DeflectionShown(module_.beam);
    const auto values = MaximaPage(results().solver.ResultLines, shown);
    for (int i = 0; i < 4; ++i)
        fq[i]->setText(QString::fromStdString(values[i]));
    module_.DrawBeamSketch();
    results().PlotShearForceDiagram();
    // The deflection is drawn into the moment picture, kept as a copy, and overdrawn by the moment.
    if (shown) results().PlotDeflectionDiagram();
    biege2->setPicture(biege->image());
    biege->cls();
    results().PlotBendingMomentDiagram();
    if (shown) Label1->hide();
    for (int i = 4; i < 6; ++i)
        fq[i]->setText(QString::fromStdString(values[i]));
}

void Form15::Picture1_Click() {
    results().ChangePage(ResultPage::Page3, ResultPage::Page2);
}

void Form15::Picture2_Click() {
    results().PrintReportPage(ReportPage::Maxima, this);
}

void Form15::Picture4_Click() {
    results().ReturnToInput();
}

void Form15::Picture5_Click() {
    results().ChangePage(ResultPage::Page3, ResultPage::Page1);
}

void Form15::Picture6_Click() {
    results().ExportReportPageRtf(ReportPage::Maxima);
}

} // namespace kovalt::zazidid
