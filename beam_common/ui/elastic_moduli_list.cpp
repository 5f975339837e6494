// Form6: the elastic-moduli list.
#include "elastic_moduli_list.h"

#include "beam_common/core/elastic_moduli.h"

#include "common/ui/activation.h"
#include "common/ui/look.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace kovalt::beam {

Form6::Form6(QWidget* owner, ElasticModuliListOptions options)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), options_(std::move(options)) {
    setAttribute(Qt::WA_DeleteOnClose, options_.unloadOnClose);
    setWindowTitle("Elastizitätsmodule  ");
    setFont(DefaultFont());
    setFixedSize(Tw(6510), Tw(2520));
    Bezeichnung1 = new QLabel(QString::fromStdString(ElasticModulusHeading()), this);
    Bezeichnung1->setGeometry(TwRect(210, 30, 7575, 195));
    Liste1 = new QListWidget(this);
    Liste1->setGeometry(TwRect(210, 270, 6225, 1860));
    Liste1->setFont(SuiteFont("Fixedsys", 9));
    Liste1->setAccessibleName("Elastizitätsmodule");
    QPalette white = Liste1->palette();
    white.setColor(QPalette::Base, QBColor(15));
    Liste1->setPalette(white);
    Befehl2 = new QPushButton("Schließen", this);
    if (!options_.closeTip.isEmpty()) Befehl2->setToolTip(options_.closeTip);
    Befehl2->setGeometry(TwRect(5280, 2160, 1155, 330));
    Befehl2->setAutoDefault(false);
    new ActivationWatcher(this, [this] { Form_Activate(); });
    connect(Liste1, &QListWidget::itemSelectionChanged, this, &Form6::Liste1_Click);
    connect(Befehl2, &QPushButton::clicked, this, &Form6::Befehl2_Click);
}

void Form6::Form_Activate() {
    FillElasticModulusList();
}

void Form6::FillElasticModulusList() {
    const QSignalBlocker quiet(Liste1);
    Liste1->clear();
    for (const std::string& row : ElasticModulusRows())
        Liste1->addItem(QString::fromStdString(row));
}

void Form6::Liste1_Click() {
    const QList<QListWidgetItem*> selected = Liste1->selectedItems();
    if (selected.isEmpty()) return;
    options_.pick(QString::fromStdString(PickedElasticModulus(selected.first()->text().toStdString())));
    leave();
}

void Form6::Befehl2_Click() {
    leave();
}

void Form6::leave() {
    if (options_.unloadOnClose)
        close();
    else
        hide();
}

bool Form6::event(QEvent* event) {
    if (event->type() == QEvent::WindowDeactivate) QTimer::singleShot(0, this, &Form6::Form_Deactivate);
    return QDialog::event(event);
}

void Form6::Form_Deactivate() {
    // Only another window of this program closes the list, not a switch to another program.
    QWidget* active = QApplication::activeWindow();
    if (active && active != this && isVisible()) leave();
}

} // namespace kovalt::beam
