// Form1: choosing a quantity, painting its rows, converting a row, and the window's buttons.
#include "form1.h"
#include "form2.h"
#include "quantity_menu_bar.h"
#include "quantity_pictures.h"

#include "common/ui/activation.h"
#include "common/ui/messages.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/outside_library.h"
#include "common/ui/picture_box.h"
#include "common/ui/program_start.h"
#include "common/ui/services.h"
#include "unit_converter/core/conversion.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace kovalt::converter {
namespace {

// Builds the string from the view's pointer and length instead of relying on a terminating zero,
// so a view into a longer buffer converts only its own characters.
QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// The outside rounding of the converter, bound by name to its library.
bool WirboRounder(double& value, int16_t digits) {
    return CallRounder(kWirbo, value, digits);
}

} // namespace

Form1::Form1(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QString::fromUtf8("Vuduzezod, Größen"));
    // Sizable, but without a maximise button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The menu bar has to exist before connectHandlers looks up its entries by control name and
    // before setsreen asks it for its height at the designed width.
    buildMenu();
    buildControls();
    connectHandlers();
    setsreen(); // the designed size until a quantity is chosen
    painter();  // Form_Load
}

void Form1::connectHandlers() {
    // ein_Click shows this same notice when a conversion overflows, so an overflow while typing
    // and an overflow while converting are reported alike.
    NumericEdit::setOverflowNotice(kOverflowNotice);
    // Every activation of this window runs Form_Activate, which closes an info window only once
    // that window has been active itself.
    new ActivationWatcher(this, [this] { Form_Activate(); });
    using Handler = void (Form1::*)();
    const std::pair<const char*, Handler> menu[] = {
        {"long", &Form1::long_Click},     {"AR", &Form1::AR_Click},       {"vol", &Form1::vol_Click},
        {"dichte", &Form1::dichte_Click}, {"mas", &Form1::mas_Click},     {"druck", &Form1::druck_Click},
        {"ges", &Form1::ges_Click},       {"leist", &Form1::leist_Click}, {"kraft", &Form1::kraft_Click},
        {"moment", &Form1::moment_Click}, {"tr", &Form1::tr_Click},       {"wid", &Form1::wid_Click},
        {"msp", &Form1::msp_Click}};
    // menuEntry returns nullptr for a control name the menu bar lacks; every name here must match
    // the control of an entry added in buildMenu.
    for (const auto& [control, handler] : menu)
        connect(menuEntry(control), &QToolButton::clicked, this, handler);
    for (int i = 0; i < kUnitRows; ++i)
        connect(ein[i], &QPushButton::clicked, this, [this, i] { ein_Click(i); });
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
}

// Back from the info window (or first shown): the info window goes. An activation that comes late
// from an earlier info window's close leaves a new one that has not been active yet.
void Form1::Form_Activate() {
    if (form2_ && form2_->wasActive()) form2_->close();
}

void Form1::long_Click() {
    chooseQuantity(1);
}
void Form1::AR_Click() {
    chooseQuantity(2);
}
void Form1::vol_Click() {
    chooseQuantity(3);
}
void Form1::dichte_Click() {
    // Density has code 13 although its handler sits among the first entries; the code, not the
    // menu position, picks the quantity, and its picture index is code − 1, here 12.
    chooseQuantity(13);
}
void Form1::mas_Click() {
    chooseQuantity(4);
}
void Form1::druck_Click() {
    chooseQuantity(5);
}
void Form1::ges_Click() {
    chooseQuantity(6);
}
void Form1::leist_Click() {
    chooseQuantity(7);
}
void Form1::kraft_Click() {
    chooseQuantity(8);
}
void Form1::moment_Click() {
    chooseQuantity(9);
}
void Form1::tr_Click() {
    chooseQuantity(10);
}
void Form1::wid_Click() {
    chooseQuantity(11);
}
void Form1::msp_Click() {
    chooseQuantity(12);
}

void Form1::chooseQuantity(int code) {
    const Quantity* quantity = QuantityOfCode(code);
    // An unknown code leaves the window, its size and the state unchanged.
    if (!quantity) return;
    // The window returns to its designed size before the new quantity's rows and title are
    // painted.
    setsreen();
    ChooseQuantity(state_, *quantity);
    painter();
}

void Form1::painter() {
    Label1->show();
    Label1->setText(FromUtf8(state_.QuantityTitle));
    fitTitle();
    // All rows are first blanked and hidden, so that rows left over from a quantity with more
    // units do not stay visible.
    for (int i = 0; i < kUnitRows; ++i) {
        ein[i]->setText(QString());
        ein[i]->hide();
        inp[i]->hide();
    }
    // Shows rows 0 to LastUnitRow. For example, LastUnitRow 3 shows four rows and leaves row 4
    // hidden. A LastUnitRow of 0 or less shows no row at all.
    for (int i = 0; state_.LastUnitRow > 0 && i <= state_.LastUnitRow; ++i) {
        const QString caption = FromUtf8(state_.UnitCaptions[static_cast<size_t>(i)]);
        ein[i]->setText(caption);
        ein[i]->setAccessibleName(caption);
        ein[i]->show();
        // simplified() trims the caption and collapses its runs of whitespace for the accessible
        // name, while the button keeps the caption as painted.
        inp[i]->setAccessibleName(caption.simplified());
        inp[i]->show();
        inp[i]->setText(QString());
    }
    Picture1->setPicture(PictureStore(state_.picture()));
}

void Form1::ein_Click(int Index) {
    // A click on a row past the last shown one, or before any quantity is chosen (code 0 or less),
    // does nothing.
    if (Index < 0 || Index > state_.LastUnitRow || state_.QuantityCode <= 0) return;
    const Conversion result = Convert(state_.QuantityCode, state_.LastUnitRow, Index,
                                      inp[Index]->text().toStdString(), WirboRounder);
    switch (result.outcome) {
    case Conversion::Outcome::NoValue:
        MsgBox("Kein Zahlenwert zur Umrechnung vorhanden", "Berechnen", kMsgInformation, this);
        return;
    case Conversion::Outcome::Overflow:
        ShowNotice(kOverflowNotice, this);
        return;
    case Conversion::Outcome::Converted:
        // The converted texts are written from row 0 onward; the result decides how many rows get
        // new text.
        for (size_t i = 0; i < result.rows.size(); ++i)
            inp[i]->setText(QString::fromStdString(result.rows[i]));
        return;
    }
}

Form2* Form1::infoWindow() const {
    return form2_;
}

void Form1::Command1_Click() {
    // One info window at a time: the click into the main window closes an open one first.
    if (form2_) form2_->close();
    // Form2 deletes itself on close, and the QPointer then becomes null, so form2_ never points at
    // a closed window.
    form2_ = new Form2(this);
    form2_->show();
    form2_->activateWindow();
}

void Form1::Command3_Click() {
    // Clears only the rows in use, bounded both by LastUnitRow and by the array's size.
    for (int i = 0; i <= state_.LastUnitRow && i < kUnitRows; ++i)
        inp[i]->setText(QString());
}

void Form1::Command2_Click() {
    EndProgramAtOnce();
}

void Form1::closeEvent(QCloseEvent* event) {
    // The close is accepted first; the program then ends at once, as the Beenden button does.
    event->accept();
    EndProgramAtOnce();
}

} // namespace kovalt::converter
