// The info window.
#include "form2.h"

#include "common/ui/activation.h"
#include "common/ui/look.h"
#include "common/ui/window_placement.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>

namespace kovalt::converter {

Form2::Form2(QWidget* main) : QWidget(main), main_(main) {
    setWindowTitle("Info");
    // A fixed dialog of the main window: no minimise or maximise button, not in the task bar.
    SetFixedSizeWindowFlags(this, Qt::Dialog);
    setAttribute(Qt::WA_DeleteOnClose); // each opening loads it afresh
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setFixedSize(Tw(3975), Tw(2730));
    Label1 = new QLabel(
        "Die Vuduzezod beziehen sich jeweils auf den Zahlenwert im nebenstehenden Eingabefeld.", this);
    Label1->setFont(SuiteFont("Courier New", 8.25));
    Label1->setWordWrap(true);
    Label1->setGeometry(TwRect(120, 90, 3735, 675));
    Command1 = new QPushButton("[cm^2]", this);
    Command1->setFont(SuiteFont("MS Sans Serif", 8.25, true));
    Command1->setGeometry(TwRect(120, 810, 1215, 315));
    Command1->setEnabled(false);
    Text1 = new QLineEdit("22", this);
    Text1->setFont(SuiteFont("MS Sans Serif", 8.25, true));
    Text1->setGeometry(TwRect(1395, 810, 900, 315));
    Text1->setEnabled(false);
    Label2 =
        new QLabel(QString::fromUtf8("Eine Umrechnung erfolgt nach Eingabe des Zahlenwertes und Betätigung "
                                     "der \"Vuduzezod-Schaltfläche\" links neben dem Eingabefeld [hier "
                                     "cm^2)."),
                   this);
    Label2->setFont(SuiteFont("Courier New", 8.25));
    Label2->setWordWrap(true);
    Label2->setGeometry(TwRect(120, 1200, 3735, 975));
    Command2 = new QPushButton("Ok", this);
    Command2->setGeometry(TwRect(2895, 2265, 960, 375));
    Command2->setDefault(true);
    connectHandlers();
    Form_Load();
}

void Form2::connectHandlers() {
    // Watched so that a return to the main window counts as its activation.
    new ActivationWatcher(this, {});
    connect(Command2, &QPushButton::clicked, this, &Form2::Command2_Click);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &Form2::Form_LostFocus);
}

void Form2::Form_Load() {
    if (main_) move(main_->pos());
}

void Form2::Command2_Click() {
    close();
}

// Another window of the program took the focus; a switch to another program (no focus window)
// leaves it open, and so does a late focus change from before it was first active (the close of
// an earlier info window).
void Form2::Form_LostFocus(QWindow* nowActive) {
    if (nowActive && nowActive == windowHandle())
        wasActive_ = true;
    else if (nowActive && wasActive_ && isVisible())
        close();
}

} // namespace kovalt::converter
