// Form1: the point-load table.
#include "form1.h"

#include "form3.h"
#include "modul1.h"
#include "number_field.h"
#include "table_drawings.h"

#include "beam_uniaxial/core/load_tables.h"

#include "beam_common/ui/command_button.h"
#include "common/ui/look.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/picture_box.h"

#include <QLabel>
#include <QPushButton>

namespace kovalt::zazidid {

Form1::Form1(Modul1& module) : InputTableWindow(module, "Einzelkräfte", 570, 1425, 8340, 4425) {
    buildControls();
    connectHandlers();
}

void Form1::buildControls() {
    Bild1 = makeDrawing(120, 120, 6300, 1215);
    DrawPointLoadTablePicture(Bild1);
    auto label = [this](const QString& text, const QRect& place) {
        (new QLabel(text, this))->setGeometry(place);
    };
    label("d : Abstand der Einzelkraft  F           zur rechten Trägerseite", TwRect(120, 1410, 8100, 255));
    label(" Nr.          Einzelkraft F [N] ", TwRect(120, 1680, 2280, 255));
    label("Abstand d [mm]       ", TwRect(2400, 1680, 1800, 255));
    label(" Nr.           Einzelkraft F [N]", TwRect(4260, 1680, 2280, 255));
    label("Abstand d [mm]       ", TwRect(6540, 1680, 1800, 255));
    for (int k = 1; k <= 7; ++k) {
        const double top = 1950 + (k - 1) * 300;
        for (int block = 0; block < 2; ++block) {
            const int load = 2 * k - 1 + block;
            const double left = block == 0 ? 120 : 4260;
            label(QString::number(load), TwRect(left + 60, top, 360, 285));
            for (int j = 0; j < 2; ++j) {
                NumericEdit*& field = f[4 * k - 4 + 2 * block + j];
                field = new NumericEdit(this);
                field->setGeometry(TwRect(left + 480 + j * 1800, top, 1620, 285));
                field->setAccessibleName(QString(j == 0 ? "F%1" : "d%1").arg(load));
            }
        }
    }
    zerleg = beam::MakeCommandButton(this, "Kraft zerlegen",
                                     "Einzelkraft in horizontale und vertikale Komponente zerlegen",
                                     TwRect(6600, 180, 1620, 420));
    okb = beam::MakeCommandButton(this, "Ok", "Werte übernehmen", TwRect(6600, 720, 1620, 420));
}

void Form1::connectHandlers() {
    // On screen a line holds two loads, so the arrow keys step four fields.
    std::vector<NumericEdit*> fields(f.begin(), f.end());
    setFields(fields, 4);
    connect(okb, &QPushButton::clicked, this, &Form1::okb_Click);
    connect(zerleg, &QPushButton::clicked, this, &Form1::zerleg_Click);
}

void Form1::reject() {
    okb_Click();
}

void Form1::okb_Click() {
    pressOk(f, PointLoadTableOk, kOverviewPointLoads);
}

void Form1::zerleg_Click() {
    // The decomposition's vertical component goes into the force of the first free row.
    DecompositionTarget target{&module_.beam.DecomposedFx, &module_.beam.DecomposedFy, {}};
    for (size_t i = 0; i < f.size(); i += 2)
        target.forceFields.push_back(f[i]);
    Form3::ShowModal(this, std::move(target));
}

} // namespace kovalt::zazidid
