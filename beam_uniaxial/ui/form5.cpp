// Form5: the support table.
#include "form5.h"

#include "form4.h"
#include "modul1.h"
#include "number_field.h"
#include "table_drawings.h"

#include "beam_uniaxial/core/support_table.h"

#include "beam_common/ui/command_button.h"
#include "common/ui/look.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/picture_box.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace kovalt::zazidid {

// Both steps run in this order because connectHandlers hands the ten fields to setFields, so they
// must exist already.
Form5::Form5(Modul1& module) : InputTableWindow(module, "Trägerstützen", 1305, 1485, 5415, 4230) {
    buildControls();
    connectHandlers();
}

void Form5::buildControls() {
    Bild1 = makeDrawing(120, 120, 5175, 1185);
    // The support picture is drawn once, when the window is built, and is not redrawn later.
    DrawSupportTablePicture(Bild1);
    Frame1 = new QGroupBox("Stützabstände:", this);
    Frame1->setGeometry(TwRect(120, 1380, 5175, 2010));
    for (int i = 0; i < 10; ++i) {
        // Even indexes go in the left column and odd ones in the right, two per row, 345 twips
        // apart; for example i = 3 gives left 2640 and top 270 + 1·345 = 615, which is dB's
        // right-hand neighbour dD.
        const double left = i % 2 == 0 ? 120 : 2640, top = 270 + (i / 2) * 345;
        // The names run dA to dJ by adding i to 'A'.
        const QString name = QString("d%1").arg(QChar('A' + i));
        (new QLabel(name + ":", Frame1))->setGeometry(TwRect(left, top, 360, 285));
        fi[i] = new NumericEdit(Frame1);
        fi[i]->setGeometry(TwRect(left + 360, top, 1500, 285));
        fi[i]->setAccessibleName(name);
        (new QLabel("[mm]", Frame1))->setGeometry(TwRect(left + 1920, top, 450, 285));
    }
    (new QLabel("dA, dB..: Abstand des Auflagers A, B... zur rechten Trägerseite.", this))
        ->setGeometry(TwRect(120, 3420, 5175, 255));
    // Every button shares this parent and the beam layer's look; only the caption, the tooltip and
    // the place differ.
    const auto makeButton = [this](const QString& caption, const QString& tip, const QRect& place) {
        return beam::MakeCommandButton(this, caption, tip, place);
    };
    Befehl2 =
        makeButton("Auflager links", "Für linke Trägerseite Stütze eintragen", TwRect(120, 3720, 1620, 375));
    Befehl3 = makeButton("Auflager rechts", "Für rechte Trägerseite Stütze eintragen",
                         TwRect(1860, 3720, 1620, 375));
    Befehl1 = makeButton("Ok", "Werte übernehmen", TwRect(3960, 3720, 1335, 375));
}

void Form5::connectHandlers() {
    // A row step of 2 moves the arrow keys one row down in the same column, because the fields
    // alternate left and right; for example, from dA (0) to dC (2).
    setFields({fi.begin(), fi.end()}, 2);
    connect(Befehl1, &QPushButton::clicked, this, &Form5::Befehl1_Click);
    connect(Befehl2, &QPushButton::clicked, this, &Form5::Befehl2_Click);
    connect(Befehl3, &QPushButton::clicked, this, &Form5::Befehl3_Click);
}

NumericEdit* Form5::firstFocus() {
    return fi[0];
}

// Escape does not just close the table: it runs the full Ok press, so the table stays open while
// the press is not clean.
void Form5::reject() {
    Befehl1_Click();
}

void Form5::Befehl1_Click() {
    // Offset 0 copies dA to dJ into the main window's overview fields Text1[0] to Text1[9].
    pressOk(fi, SupportTableOk, 0);
}

void Form5::Befehl2_Click() {
    // The beam length is read fresh from the main window first, because adding a support at the
    // left end depends on it.
    module_.ReadBeamDataFields();
    SupportTexts texts = TextsOf(fi);
    const AddSupportResult result =
        AddSupportAtLeftEnd(texts, module_.beam.BeamLength, module_.beam.LeftEndClamped,
                            module_.form4().fi[kFieldL]->text().toStdString());
    // The tidied texts go back before any notice is shown; SetTexts rewrites only the fields whose
    // text changed.
    SetTexts(fi, texts);
    showAddResult(result.notices, result.tidied);
}

void Form5::Befehl3_Click() {
    SupportTexts texts = TextsOf(fi);
    // No fresh read is needed here: only the right clamp flag is used, as it stood at the last
    // read.
    const AddSupportResult result = AddSupportAtRightEnd(texts, module_.beam.RightEndClamped);
    SetTexts(fi, texts);
    showAddResult(result.notices, result.tidied);
}

void Form5::showAddResult(const std::vector<Notice>& notices, bool tidied) {
    showNotices(notices);
    // The focus goes to dA only when the add step tidied the table.
    if (tidied) fi[0]->setFocus();
}

} // namespace kovalt::zazidid
