// The stress windows: activation, keys, take-over, Berechnen, and closing when another window of the
// program becomes active (not for the window's own message box).
#include "stress_window.h"

#include "common/ui/activation.h"
#include "common/ui/messages.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/outside_library.h"
#include "common/ui/services.h"
#include "sections/core/allowable_stresses.h"
#include "sections/core/stress_action.h"

#include <QApplication>
#include <QCloseEvent>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace kovalt::sektrum {

void StressWindow::connectHandlers() {
    new ActivationWatcher(this, [this] { Form_Activate(); });
    for (int i = 0; i < 2; ++i)
        connect(fields_[static_cast<size_t>(i)], &NumericEdit::keyPressed, this,
                [this, i](int key, Qt::KeyboardModifiers) { feld_KeyDown(i, key); });
    connect(Command3, &QPushButton::clicked, this, &StressWindow::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &StressWindow::Command4_Click);
    // Whatever checks a load case (mouse, keyboard, a screen reader, the program) refills the list.
    for (QRadioButton* option : Option3)
        connect(option, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked) inittab1();
        });
}

void StressWindow::Form_Activate() {
    inittab1();
    feld(0)->setFocus();
}

void StressWindow::feld_KeyDown(int index, int key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
    feld(index == 0 ? 1 : 0)->setFocus();
}

void StressWindow::takeOver(TakeOver button) {
    const std::optional<std::string> value = TakeOverValue(button, rows_ ? rows_() : ProfileRows{});
    if (value) feld(1)->setText(QString::fromStdString(*value));
    if (value || TakeOverFocusesAlways(button)) feld(0)->setFocus();
}

void StressWindow::Command3_Click() {
    std::string stress;
    const auto round = [this](double& value, int16_t digits) { return Rounder(value, digits, this); };
    switch (ComputeStress(feld(0)->text().toStdString(), feld(1)->text().toStdString(), round, stress)) {
    case StressOutcome::ValueMissing:
        ShowNotice(kValueMissing, this);
        return;
    case StressOutcome::RoundingUnavailable:
        return; // the library's message has been shown
    case StressOutcome::Computed:
        break;
    }
    feld(3)->setText(QString::fromStdString(stress));
    feld(0)->setFocus();
    inittab1();
}

void StressWindow::Command4_Click() {
    close();
}

void StressWindow::inittab1() {
    LoadCase loadCase = LoadCase::Static;
    if (Option3[1]->isChecked()) loadCase = LoadCase::Pulsating;
    if (Option3[2]->isChecked()) loadCase = LoadCase::Alternating;
    Liste1->clear();
    for (std::string_view row : AllowableStressRows(kind_, loadCase))
        Liste1->addItem(QString::fromUtf8(row.data(), static_cast<int>(row.size())));
}

// Whatever closes the window (Abbrechen, the window manager) unloads it.
void StressWindow::closeEvent(QCloseEvent* event) {
    event->accept();
}

// The frame is known once the window is shown; the placement takes it into account.
void StressWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    alignToProfileWindow();
}

bool StressWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowDeactivate)
        QTimer::singleShot(0, this, &StressWindow::closeIfAnotherWindowOfTheProgramIsActive);
    return QWidget::event(event);
}

// Another window of the program took the activation; the window's own message boxes and a switch to
// another program do not count.
void StressWindow::closeIfAnotherWindowOfTheProgramIsActive() {
    QWidget* active = QApplication::activeWindow();
    for (QWidget* w = active; w; w = w->parentWidget())
        if (w == this) return;
    if (active) close();
}

} // namespace kovalt::sektrum
