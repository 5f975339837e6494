// Input table window.
#include "input_table_window.h"

#include "form4.h"
#include "modul1.h"
#include "number_field.h"

#include "beam_uniaxial/core/number_fields.h"

#include "common/ui/activation.h"
#include "common/ui/look.h"
#include "common/ui/messages.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/picture_box.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QWindow>

namespace kovalt::zazidid {

InputTableWindow::InputTableWindow(Modul1& module, const QString& caption, double leftTw, double topTw,
                                   double widthTw, double heightTw)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), module_(module) {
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
    rowStep_ = rowStep;
    for (int i = 0; i < static_cast<int>(fields_.size()); ++i) {
        NumericEdit* field = fields_[i];
        connect(field, &NumericEdit::keyPressed, this, [this, i](int key) { navigate(i, key); });
        connect(field, &NumericEdit::keyReleased, this, [field] { CheckFieldOnKeyUp(field); });
    }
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
    if (QWindow* main = module_.form4().windowHandle(); main && windowHandle())
        windowHandle()->setTransientParent(main);
    show();
    raise();
    activateWindow();
}

void InputTableWindow::navigate(int index, int key) {
    const int next =
        beam::NavigateFields(index, NavigationKeyCode(key), rowStep_, static_cast<int>(fields_.size()) - 1);
    fields_[next]->setFocus();
}

void InputTableWindow::showNotices(const std::vector<beam::Notice>& notices) {
    for (const beam::Notice& n : notices)
        MsgBox(QString::fromStdString(n.text), QString::fromStdString(n.title), n.style, this);
}

void InputTableWindow::acceptTable(int overviewOffset) {
    Form4& main = module_.form4();
    for (size_t i = 0; i < fields_.size(); ++i)
        main.Text1[overviewOffset + i]->setText(fields_[i]->text());
    QApplication::processEvents();
    main.setEnabled(true);
    module_.DrawBeamSketch();
    hide();
    main.activateWindow();
}

void InputTableWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    module_.form4().setEnabled(false);
    if (NumericEdit* field = firstFocus()) field->setFocus();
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

} // namespace kovalt::zazidid
