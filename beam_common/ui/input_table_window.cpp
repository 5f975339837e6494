// Input table window.
#include "input_table_window.h"

#include "field_navigation.h"

#include "common/ui/activation.h"
#include "common/ui/look.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/picture_box.h"

#include <QApplication>
#include <QHideEvent>
#include <QPainter>
#include <QWindow>

namespace kovalt::beam {

InputTableWindow::InputTableWindow(QWidget* mainWindow, const QString& caption, double leftTw, double topTw,
                                   double widthTw, double heightTw)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), mainWindow_(mainWindow) {
    // Not a child of the main window: the main window is disabled while the table is open.
    setWindowTitle(caption);
    setFont(DefaultFont());
    setWindowModality(Qt::ApplicationModal);
    setGeometry(TwRect(leftTw, topTw, widthTw, heightTw));
    setFixedSize(size());
    new ActivationWatcher(this, nullptr);
}

void InputTableWindow::setFields(const std::vector<NumericEdit*>& fields, int rowStep) {
    fields_ = fields;
    NavigateByKeys(this, fields_, rowStep);
}

PictureBox* InputTableWindow::makeDrawing(double leftTw, double topTw, double widthTw, double heightTw) {
    auto* picture = new PictureBox(this);
    picture->setObjectName("Bild1");
    picture->setGeometry(TwRect(leftTw, topTw, widthTw, heightTw));
    picture->setSunkenBorder(true);
    return picture;
}

void InputTableWindow::showModal() {
    // The table belongs to the main window, so that it is no window of its own on the task bar.
    winId();
    if (QWindow* main = mainWindow_->windowHandle(); main && windowHandle())
        windowHandle()->setTransientParent(main);
    show();
    raise();
    activateWindow();
}

void InputTableWindow::leaveToMainWindow() {
    mainWindow_->setEnabled(true);
    hide();
    mainWindow_->activateWindow();
}

void InputTableWindow::reject() {
    leaveToMainWindow();
}

void InputTableWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Input on its way to the table when it closes (the second click of a double click on "Ok", a
    // key held down, a press queued while "Ok" ran) would act on a table that is no longer there:
    // the table and its controls drop it. Installed at the first showing, when all controls exist.
    if (!inputWatched_) {
        inputWatched_ = true;
        installEventFilter(this);
        for (QWidget* control : findChildren<QWidget*>())
            control->installEventFilter(this);
    }
    mainWindow_->setEnabled(false);
    if (NumericEdit* field = firstFocus()) field->setFocus();
}

void InputTableWindow::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // A table hidden by the system (the program minimised) is still open.
    if (!event->spontaneous()) mainWindow_->setEnabled(true);
}

bool InputTableWindow::eventFilter(QObject* watched, QEvent* event) {
    if (isHidden()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
        case QEvent::InputMethod:
        case QEvent::Drop:
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void InputTableWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int w = width(), h = height();
    p.setPen(QBColor(15));
    p.drawRect(0, 0, w - 1, h - 1);
    p.setPen(QBColor(0));
    p.drawRect(1, 1, w - 3, h - 3);
    p.setPen(QBColor(15));
    p.drawRect(2, 2, w - 5, h - 5);
}

} // namespace kovalt::beam
