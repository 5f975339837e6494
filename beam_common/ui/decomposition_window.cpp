// The force decomposition window of the beam programs.
#include "decomposition_window.h"

#include "decomposition_picture.h"

#include "beam_common/core/force_decomposition.h"

#include "common/core/number_form.h"
#include "common/ui/look.h"
#include "common/ui/messages.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/outside_library.h"
#include "common/ui/picture_box.h"
#include "common/ui/services.h"
#include "common/ui/whole_text_label.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace kovalt::beam {
namespace {

// Both components are rounded to this many decimal places by Rounder before they are shown or
// handed over.
constexpr int16_t kRoundingDigits = 4;

} // namespace

// setup_ is filled before the body runs, because every placement, limit and message below is read
// from it.
DecompositionWindow::DecompositionWindow(QWidget* owner, DecompositionSetup setup)
    : FixedModalDialog(owner, "Einzelkraft zerlegen", setup.widthTw, setup.heightTw),
      setup_(std::move(setup)) {
    const QRect& h = setup_.headingTw;
    Bezeichnung1 = addLabel("Zerlegung einer schrägen Einzelkraft  in die Komponenten Fx und Fy:", h.x(),
                            h.y(), h.width(), h.height());
    Bezeichnung1->setWordWrap(true);
    Bezeichnung1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Bezeichnung2 = addLabel("F:", 3900, 750, 240, 255);
    Bezeichnung3 = addLabel("[N]", 6000, 720, 315, 315);
    Bezeichnung4 = addLabel("α:", 3900, 1200, 240, 315);
    Bezeichnung5 = addLabel("[Grad]", 6000, 1200, 840, 315);
    // Only the heading and the result rows come from the setup; the two input fields stand at the
    // same twips in every program.
    const QRect places[] = {TwRect(4290, 720, 1590, 315), TwRect(4275, 1200, 1590, 315)};
    const char* const names[] = {"Kraft F", "Winkel α"};
    for (int i = 0; i < 2; ++i) {
        fi[i] = new NumericEdit(this);
        fi[i]->setGeometry(places[i]);
        // A limit of 0 sets no typed length limit, and the field keeps its own.
        if (setup_.typedLengthLimit > 0) fi[i]->setTypedLengthLimit(setup_.typedLengthLimit);
        fi[i]->setAccessibleName(names[i]);
        // Each lambda captures its own i, so Enter in F moves to α and Enter in α moves back to F.
        connect(fi[i], &NumericEdit::keyPressed, this,
                [this, i](int key) { EnterMovesToOtherField(fi, i, key); });
    }
    Bild1 = new PictureBox(this);
    Bild1->setObjectName("Bild1");
    Bild1->setGeometry(TwRect(75, 0, 3240, 1575));
    Bild1->setAccessibleName("Skizze der Kraftzerlegung");
    // The picture must be black and pixel-scaled before the first drawing below.
    SetUpDecompositionPicture(*Bild1);
    // The components of a force as large as a double holds, kept whole and legible.
    const auto component = [this](const QString& text, double top, double width) {
        auto* label = new WholeTextLabel(text, this);
        label->setGeometry(TwRect(300, top, width, 255));
        return label;
    };
    fyt = component("Fy: ..", setup_.fyTopTw, 1965);
    Bezeichnung6 = addLabel("[N]", 2400, setup_.fyTopTw, 315, 255);
    fxt = component("Fx: ..", setup_.fxTopTw, 2040);
    Bezeichnung7 = addLabel("[N]", 2400, setup_.fxTopTw, 315, 315);
    // DrawingComputedForce is still 0 here, so the window opens with the example figure and its
    // angle arc.
    DrawDecompositionSketch(*Bild1, DrawingComputedForce);
}

void DecompositionWindow::paintEvent(QPaintEvent*) {
    // The frame round the two results.
    QPainter p(this);
    p.setPen(QBColor(0));
    // The frame's left and right edges are fixed at 75 and 2775 twips; only its top and bottom
    // differ between programs.
    p.drawRect(QRect(QPoint(Tw(75), Tw(setup_.frameTopTw)), QPoint(Tw(2775), Tw(setup_.frameBottomTw))));
}

void DecompositionWindow::CalculateComponents() {
    const double force = Val(fi[0]->text().toStdString());
    // A force of 0 stops here, so the fields, captions, sketch and handed-over components all stay
    // as they were.
    if (force == 0) {
        MsgBox(setup_.zeroForceMessage, "Abbruch", kMsgOk, this);
        return;
    }
    // If either component fails to round, the function returns before anything is written, and
    // DecomposedFx and DecomposedFy keep their earlier values.
    ForceComponents c = DecomposeForce(force, Val(fi[1]->text().toStdString()), setup_.pi);
    // Without the rounding library nothing is shown, so that no unrounded component is handed over.
    if (!Rounder(c.Fy, kRoundingDigits, this) || !Rounder(c.Fx, kRoundingDigits, this)) return;
    *setup_.DecomposedFy = c.Fy;
    *setup_.DecomposedFx = c.Fx;
    // componentText may return an empty string after its own message, and the caption then reads
    // only "Fy: ".
    fyt->setText("Fy: " + setup_.componentText(c.Fy, this));
    fxt->setText("Fx: " + setup_.componentText(c.Fx, this));
    // The flag is 1 only for this redraw, so the axes come without the example figure and the
    // force is drawn on top. It is set back to 0 so that a later ClearComponents brings the
    // example back.
    DrawingComputedForce = 1;
    DrawDecompositionSketch(*Bild1, DrawingComputedForce);
    DrawForceComponents(*Bild1, c.Fx, c.Fy, setup_.pi);
    DrawingComputedForce = 0;
}

void DecompositionWindow::HandOverComponent(double value, const QString& zeroMessage,
                                            const std::vector<QLineEdit*>& fields) {
    // A component of 0 is never handed over; the caller's message names which component it was.
    if (value == 0) {
        MsgBox(zeroMessage, "Kräfte", kMsgOk, this);
        return;
    }
    std::vector<std::string> texts;
    for (const QLineEdit* field : fields)
        texts.push_back(field->text().toStdString());
    // The field texts go to FirstFreeForceField, which picks the index of the free field; when
    // none is free the table is full and nothing is written.
    const std::optional<size_t> free = FirstFreeForceField(texts);
    if (!free) {
        MsgBox("Tabelle voll !", "Kräfte", kMsgOk, this);
        return;
    }
    const QString text = setup_.componentText(value, this);
    // An empty text means componentText has already shown its message, so the free field is left
    // as it was.
    if (!text.isEmpty()) fields[*free]->setText(text);
}

void DecompositionWindow::ClearComponents() {
    fxt->setText("Fx:..");
    fyt->setText("Fy:..");
    for (NumericEdit* field : fi)
        field->clear();
    *setup_.DecomposedFx = 0;
    *setup_.DecomposedFy = 0;
    // DrawingComputedForce is 0 here, so the cleared sketch shows the example figure and its arc
    // again.
    DrawDecompositionSketch(*Bild1, DrawingComputedForce);
}

} // namespace kovalt::beam
