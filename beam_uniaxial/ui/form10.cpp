// Form10: result page 1.
#include "form10.h"

#include "form12.h"
#include "form13.h"
#include "form4.h"
#include "modul1.h"
#include "result_module.h"

#include "beam_uniaxial/core/result_page_values.h"

#include "common/ui/messages.h"
#include "common/ui/picture_box.h"
#include "common/ui/services.h"

#include <QLabel>

namespace kovalt::zazidid {
namespace {

// One line a row of the page.
// clang-format off
constexpr PageCaption kValueCaptions[] = {
    {"Querkräfte an den Trägerpositionen dx1, dx2 und dx3:", 7200, 1365},
    {"Fqx1:", 7200, 1800}, {"[kN]", 8850, 1800}, {"dx1:", 9210, 1800}, {"[mm]", 10740, 1800},
    {"Fqx2:", 7200, 2040}, {"[kN]", 8850, 2040}, {"dx2:", 9210, 2040}, {"[mm]", 10740, 2040},
    {"Fqx3:", 7200, 2280}, {"[kN]", 8850, 2280}, {"dx3:", 9210, 2280}, {"[mm]", 10740, 2280},
    {"Maximale Querkraft:", 7230, 2730},
    {"Fqmax:", 7200, 3060}, {"[kN]", 8970, 3060}, {"d:", 9360, 3060}, {"[mm]", 10770, 3060},
    {"Durchbiegungen an den Trägerpositionen dx1, dx2 und dx3:", 7200, 3330},
    {"fx1:", 7230, 3780}, {"[mm]", 8790, 3780}, {"dx1:", 9240, 3780}, {"[mm]", 10740, 3780},
    {"fx2:", 7230, 4020}, {"[mm]", 8790, 4020}, {"dx2:", 9240, 4020}, {"[mm]", 10740, 4020},
    {"fx3:", 7230, 4260}, {"[mm]", 8790, 4260}, {"dx3:", 9240, 4260}, {"[mm]", 10740, 4260},
    {"Maximale Durchbiegung:", 7200, 4650},
    {"fmax:", 7230, 5040}, {"[mm]", 8880, 5040}, {"d:", 9330, 5040}, {"[mm]", 10770, 5040},
};
// clang-format on

constexpr const char* kHeads = "Punkt       Durchbiegung f [mm]         Koordinate d [mm]";

} // namespace

Form10::Form10(Modul1& module) : ResultPageWindow(module, "1: Querkräfte und Durchbiegungen") {
    buildControls();
    connectHandlers();
}

void Form10::Reset() {
    for (PictureBox* picture : {Bild1, quer, biege})
        picture->clearDrawing();
    for (QLabel* label : erg)
        label->clear();
    for (QLabel* label : fe)
        label->clear();
    for (QLabel* label : we)
        label->clear();
    Label1->show();
}

void Form10::buildControls() {
    Bild1 = sketchPicture("Bild1", 30, 90);
    quer = diagramPicture("quer", 30, 1800);
    quer->setAccessibleName("Querkräfte");
    biege = diagramPicture("biege", 30, 3570);
    biege->setAccessibleName("Durchbiegungen");
    Label1 = noDeflectionLabel(biege, 30, 30);
    pic3 = noDeflectionPicture("pic3", 30, 3570);
    Picture5 = pageButton("Seite drucken", ButtonSymbol::Print, 7440, 0, 1665, 375);
    Picture6 = pageButton("Seite speichern", ButtonSymbol::Save, 7440, 390, 1665, 375);
    Picture4 = pageButton("Abbrechen", ButtonSymbol::Leave, 7440, 780, 1680, 555);
    Picture1 = pageButton("2 Lagerkräfte Momente", ButtonSymbol::Table, 9330, 30, 1680, 555);
    Picture2 = pageButton("3 Maximalwerte Übersicht", ButtonSymbol::Table, 9330, 690, 1680, 555);
    Picture3 = slimPageButton("Vergleichsrechnung I,f", 9600, 5520, 1575, 285);
    buildValueColumn();
    buildExtremeTable();
}

void Form10::buildValueColumn() {
    addCaptions(kValueCaptions);
    static constexpr double kRowTops[] = {1800, 2040, 2280};
    static constexpr double kDeflectionTops[] = {3780, 4020, 4260};
    for (int k = 0; k < 3; ++k) {
        erg[2 * k] = valueLabel(7650, kRowTops[k]);
        erg[2 * k + 1] = valueLabel(9540, kRowTops[k]);
        fe[2 * k] = valueLabel(7560, kDeflectionTops[k]);
        fe[2 * k + 1] = valueLabel(9570, kDeflectionTops[k]);
    }
    erg[6] = valueLabel(7725, 3060);
    erg[7] = valueLabel(9570, 3060);
    fe[6] = valueLabel(7680, 5040);
    fe[7] = valueLabel(9540, 5040);
}

void Form10::buildExtremeTable() {
    caption("Durchbiegung -Maximalwerte", 1350, 5580);
    caption(kHeads, 1080, 5910);
    caption(kHeads, 5370, 5910);
    for (int m = 0; m < 12; ++m) {
        const bool right = m >= 6;
        const double top = 6210 + (m % 6) * 270;
        caption(QString::number(m + 1), right ? 5490 : 1170, top);
        we[2 * m] = valueLabel(right ? 6330 : 1980, top);
        we[2 * m + 1] = valueLabel(right ? 8040 : 3720, top);
    }
    groupFrame(990, 5850, 8610, 1980);
}

void Form10::connectHandlers() {
    connect(Picture1, &PictureBox::clicked, this, &Form10::Picture1_Click);
    connect(Picture2, &PictureBox::clicked, this, &Form10::Picture2_Click);
    connect(Picture3, &PictureBox::clicked, this, &Form10::Picture3_Click);
    connect(Picture4, &PictureBox::clicked, this, &Form10::Picture4_Click);
    connect(Picture5, &PictureBox::clicked, this, &Form10::Picture5_Click);
    connect(Picture6, &PictureBox::clicked, this, &Form10::Picture6_Click);
}

void Form10::Form_Activate() {
    // The comparison window is modal over this page and ends itself before the page can be
    // activated again.
    module_.form4().hide();
    biege->cls();
    if (results().form13()) results().form13()->hide();
}

void Form10::Form_Paint() {
    module_.SketchTargetForm = this;
    module_.DrawBeamSketch();
    results().PlotShearForceDiagram();
    const bool shown = DeflectionShown(module_.beam);
    const auto values = ShearDeflectionPage(results().solver.ResultLines, shown);
    SetCaptions(erg, values.erg);
    if (shown) {
        Label1->hide();
        results().PlotDeflectionDiagram();
    }
    SetCaptions(fe, values.fe);
    SetCaptions(we, values.we);
}

void Form10::Picture1_Click() {
    results().ChangePage(ResultPage::Page1, ResultPage::Page2);
}

void Form10::Picture2_Click() {
    results().ChangePage(ResultPage::Page1, ResultPage::Page3);
}

void Form10::Picture3_Click() {
    if (!DeflectionShown(module_.beam)) {
        MsgBox("Vergleichsrechnung nicht möglich ! E*I=0 -> f=?", "Abbruch", kMsgCritical, this);
        return;
    }
    Form12::ShowModal(this, module_.beam.MomentOfInertia, fe[6]->text());
}

void Form10::Picture4_Click() {
    results().ReturnToInput();
}

void Form10::Picture5_Click() {
    results().PrintReportPage(ReportPage::ShearDeflection, this);
}

void Form10::Picture6_Click() {
    results().ExportReportPageRtf(ReportPage::ShearDeflection);
}

} // namespace kovalt::zazidid
