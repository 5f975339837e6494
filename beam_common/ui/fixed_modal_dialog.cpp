// Fixed modal dialog.
#include "fixed_modal_dialog.h"

#include "beam_common/ui/command_button.h"
#include "common/ui/activation.h"
#include "common/ui/look.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/window_placement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace kovalt::beam {

// CustomizeWindowHint with only WindowTitleHint gives a title bar without a control box.
FixedModalDialog::FixedModalDialog(QWidget* owner, const QString& caption, double widthTw, double heightTw)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    // Any close destroys the dialog, so the owner must not keep using its pointer after Unload.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    setFont(DefaultFont());
    // ApplicationModal blocks input to every other window of the program while the dialog is open.
    setWindowModality(Qt::ApplicationModal);
    SetFixedClientSize(this, widthTw, heightTw);
    new ActivationWatcher(this, [this] { Form_Activate(); });
}

void FixedModalDialog::showModal() {
    show();
    activateWindow();
}

void FixedModalDialog::Unload() {
    // The flag is set before close(), so reject accepts the close the dialog asked for itself.
    unloading_ = true;
    close();
}

QLabel* FixedModalDialog::addLabel(const QString& text, double left, double top, double width,
                                   double height) {
    auto* label = new QLabel(text, this);
    label->setGeometry(TwRect(left, top, width, height));
    return label;
}

QPushButton* FixedModalDialog::addButton(const QString& caption, const QString& tip, double left, double top,
                                         double width, double height) {
    return MakeCommandButton(this, caption, tip, TwRect(left, top, width, height));
}

void FixedModalDialog::EnterMovesToOtherField(const std::array<NumericEdit*, 2>& fields, int index, int key) {
    // 1 - index is the other field of the pair: 0 gives 1 and 1 gives 0. Keys other than Enter are
    // ignored.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) fields[static_cast<size_t>(1 - index)]->setFocus();
}

bool FixedModalDialog::event(QEvent* event) {
    if (event->type() == QEvent::WindowDeactivate)
        QTimer::singleShot(0, this, &FixedModalDialog::deactivated);
    return QDialog::event(event);
}

void FixedModalDialog::deactivated() {
    // Only another window of this program leaves the dialog: not its own message boxes, and not a
    // switch to another program (then no window of this one is active).
    QWidget* active = QApplication::activeWindow();
    if (active && !owns(active) && isVisible()) Form_Deactivate();
}

bool FixedModalDialog::owns(const QWidget* window) const {
    // Walking up the parent chain makes message boxes and other windows parented to the dialog
    // count as its own.
    for (const QWidget* w = window; w; w = w->parentWidget())
        if (w == this) return true;
    return false;
}

void FixedModalDialog::closeEvent(QCloseEvent* event) {
    // Closing by the window manager unloads like the dialog's own close button.
    unloading_ = true;
    QDialog::closeEvent(event);
}

void FixedModalDialog::reject() {
    // Escape reaches reject while unloading_ is still false, so it is ignored; once Unload or
    // closeEvent has set the flag, QDialog::reject runs.
    if (unloading_) QDialog::reject();
}

} // namespace kovalt::beam
