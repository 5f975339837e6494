// The shear-modulus list.
#include "form7.h"

#include "common/core/number_form.h"
#include "common/ui/activation.h"
#include "common/ui/look.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/window_placement.h"
#include "launcher/core/shear_modulus_table.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace kovalt {

using namespace torsion;

Form7::Form7(QWidget* owner, NumericEdit* target) : QWidget(owner), owner_(owner), target_(target) {
    setWindowTitle("Schubmodul G");
    // A dialog of the torsion window (kept off the task bar); not a tool window, which would share
    // the torsion window's activation and so never be activated or deactivated itself.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose); // every opening loads and fills it afresh
    setFont(SuiteFont("MS Sans Serif", 8.25, true));
    SetFixedClientSize(this, 6990, 2130);
    const QRect screen =
        QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect();
    move(screen.left() + Tw(1185), screen.top() + Tw(1710));
    Liste1 = new QListWidget(this);
    Liste1->setGeometry(TwRect(60, 60, 5790, 2010));
    Liste1->setFont(SuiteFont("Fixedsys", 9));
    Liste1->setStyleSheet("QListWidget { background: white; }");
    Liste1->setAccessibleName("Schubmodul G");
    Befehl2 = new QPushButton(QString::fromUtf8("Schließen"), this);
    Befehl2->setGeometry(TwRect(5925, 60, 1005, 390));
    connectHandlers();
}

void Form7::connectHandlers() {
    new ActivationWatcher(this, [this] { Form_Activate(); });
    // Only a choice changes the selection: focus alone moves the current row without selecting.
    connect(Liste1, &QListWidget::itemSelectionChanged, this, &Form7::Liste1_Click);
    connect(Befehl2, &QPushButton::clicked, this, &Form7::Befehl2_Click);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &Form7::Form_Deactivate);
}

void Form7::Form_Activate() {
    const QSignalBlocker quiet(Liste1); // refilling is no choice
    Liste1->clear();
    FillShearModulusList();
}

void Form7::FillShearModulusList() {
    for (std::string_view row : ShearModulusTable())
        Liste1->addItem(QString::fromUtf8(row.data(), static_cast<qsizetype>(row.size())));
}

void Form7::Liste1_Click() {
    const QList<QListWidgetItem*> selected = Liste1->selectedItems();
    const int chosen = selected.isEmpty() ? -1 : Liste1->row(selected.first());
    if (chosen >= 0 && chosen < kShearModulusRows) {
        const double g = ShearModulusOfRow(ShearModulusTable()[static_cast<size_t>(chosen)]);
        if (g > 0) target_->setText(QString::fromStdString(Str(g)));
    }
    leave();
}

void Form7::Befehl2_Click() {
    leave();
}

// Another window of the program became active; a switch to another program (no focus window)
// leaves the list open.
void Form7::Form_Deactivate(QWindow* nowActive) {
    if (nowActive && nowActive != windowHandle() && isVisible()) close();
}

void Form7::leave() {
    close();
    if (owner_) owner_->activateWindow();
}

} // namespace kovalt
