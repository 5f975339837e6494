// Form2: the line-load table.
#include "form2.h"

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

// buildControls has to run first, because connectHandlers hands on the q fields and connects okb,
// and buildControls creates both.
Form2::Form2(Modul1& module) : InputTableWindow(module, "Streckenlasten", 285, 1035, 9045, 5670) {
    buildControls();
    connectHandlers();
}

void Form2::buildControls() {
    Bild1 = makeDrawing(120, 120, 6900, 1335);
    DrawLineLoadTablePicture(Bild1);
    auto label = [this](const QString& text, const QRect& place) {
        (new QLabel(text, this))->setGeometry(place);
    };
    label("ql: Länge der Streckenlast   : :    q1, q2: Streckenlast - Größen", TwRect(120, 1560, 8700, 255));
    label(" d:  Abstand der rechten Lastseite (q1)  zur rechten Trägerseite", TwRect(120, 1830, 8700, 255));
    static const char* const heads[] = {"q1 [N/mm]", "q2 [N/mm]", "ql [mm]   ", " d [mm]  "};
    static const char* const names[] = {"q1", "q2", "ql", "d"};
    label("Nr.", TwRect(240, 2160, 480, 255));
    for (int j = 0; j < 4; ++j)
        label(heads[j], TwRect(780 + j * 1980, 2160, 1800, 255));
    // There are nine rows of four fields each, stored row by row at q[4 * (r - 1) + j]. For
    // example, row 3, column ql (j = 2) is q[10]. Row tops step by 345 twips from 2430, so row 9
    // starts at 5190.
    for (int r = 1; r <= 9; ++r) {
        const double top = 2430 + (r - 1) * 345;
        label(QString::number(r), TwRect(300, top, 360, 285));
        for (int j = 0; j < 4; ++j) {
            NumericEdit*& field = q[4 * (r - 1) + j];
            field = new NumericEdit(this);
            field->setGeometry(TwRect(780 + j * 1980, top, 1800, 285));
            // The accessible name pairs the column name with the row, for example "ql Nr. 3",
            // which tells the 36 otherwise identical fields apart.
            field->setAccessibleName(QString("%1 Nr. %2").arg(names[j]).arg(r));
        }
    }
    okb = beam::MakeCommandButton(this, "Ok", "Werte übernehmen", TwRect(7200, 240, 1680, 480));
}

void Form2::connectHandlers() {
    // The fields go to setFields in the order of q, with 4 fields to a row, matching the layout
    // built above.
    std::vector<NumericEdit*> fields(q.begin(), q.end());
    setFields(fields, 4);
    connect(okb, &QPushButton::clicked, this, &Form2::okb_Click);
}

NumericEdit* Form2::firstFocus() {
    // The focus starts in q1 of row 1.
    return q[0];
}

void Form2::okb_Click() {
    // "Ok" passes all 36 fields together with the line-load routine LineLoadTableOk and the
    // overview target kOverviewLineLoads to the shared pressOk of the input tables.
    pressOk(q, LineLoadTableOk, kOverviewLineLoads);
}

} // namespace kovalt::zazidid
