// The pick list.
#include "pick_list.h"

#include "activation.h"
#include "look.h"
#include "window_placement.h"

#include <algorithm>

#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QWindow>

namespace kovalt {

namespace {
// The current row is drawn like every other row until the user picks one: a focus frame on the
// first row would look like a choice nobody made.
class NoCurrentRowMark : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->state &= ~QStyle::State_HasFocus;
    }
};
} // namespace

PickList::PickList(QWidget* owner, const PickListLayout& layout, QStringList rows, PickHandler onPick)
    : QDialog(owner), owner_(owner), rows_(std::move(rows)), onPick_(std::move(onPick)) {
    setWindowTitle(layout.title);
    // A dialog of its owner (kept off the task bar); not a tool window, which would share the
    // owner's activation and so never be activated or deactivated itself.
    SetFixedSizeWindowFlags(this, Qt::Dialog);
    setAttribute(Qt::WA_DeleteOnClose); // every opening loads and fills it afresh
    setFont(SuiteFont("MS Sans Serif", 8.25, layout.boldFont));
    SetFixedClientSize(this, layout.client.width(), layout.client.height());
    if (layout.screenPosition) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
        QPoint at = origin + QPoint(Tw(layout.screenPosition->x()), Tw(layout.screenPosition->y()));
        // With a window frame the owner's title bar stays free: the list opens no higher than the
        // owner's client area.
        if (owner && owner->isVisible()) at.setY(std::max(at.y(), owner->geometry().top()));
        move(at);
    }
    if (!layout.heading.isEmpty()) {
        Bezeichnung1 = new QLabel(layout.heading, this);
        const QRectF& h = layout.headingRect;
        Bezeichnung1->setGeometry(TwRect(h.x(), h.y(), h.width(), h.height()));
    }
    Liste1 = new QListWidget(this);
    Liste1->setGeometry(TwRect(layout.list.x(), layout.list.y(), layout.list.width(), layout.list.height()));
    Liste1->setUniformItemSizes(true);
    Liste1->setItemDelegate(new NoCurrentRowMark(Liste1));
    designedListHeight_ = Liste1->height();
    Liste1->setFont(SuiteFont("Fixedsys", 9));
    Liste1->setStyleSheet("QListWidget { background: white; }");
    Liste1->setAccessibleName(layout.accessibleName);
    Befehl2 = new QPushButton(QString::fromUtf8("Schließen"), this);
    const QRectF& b = layout.closeButton;
    Befehl2->setGeometry(TwRect(b.x(), b.y(), b.width(), b.height()));
    Befehl2->setToolTip(layout.closeToolTip);
    Befehl2->setAutoDefault(false); // Enter belongs to the list
    connectHandlers();
}

void PickList::connectHandlers() {
    new ActivationWatcher(this, [this] { Form_Activate(); });
    // Only a choice changes the selection: focus alone moves the current row without selecting.
    connect(Liste1, &QListWidget::itemSelectionChanged, this, &PickList::Liste1_Click);
    connect(Liste1, &QListWidget::activated, this, [this](const QModelIndex& index) { pick(index.row()); });
    connect(Befehl2, &QPushButton::clicked, this, &PickList::Befehl2_Click);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &PickList::Form_Deactivate);
}

void PickList::Form_Activate() {
    picked_ = false;                    // a list that is only hidden between openings takes a pick every time
    const QSignalBlocker quiet(Liste1); // refilling is no choice
    Liste1->clear();
    Liste1->addItems(rows_);
    // The first row is current but not chosen, also when the list kept the focus through the
    // refill: the first Down key moves to the second row.
    Liste1->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    showWholeRows();
}

// The list is as high as the whole rows that fit its designed height: no row is shown cut.
void PickList::showWholeRows() {
    const int row = Liste1->sizeHintForRow(0);
    if (row <= 0) return;
    const int frame = 2 * Liste1->frameWidth();
    const int rows = std::max(1, (designedListHeight_ - frame) / row);
    Liste1->resize(Liste1->width(), frame + rows * row);
}

void PickList::Liste1_Click() {
    const QList<QListWidgetItem*> selected = Liste1->selectedItems();
    if (selected.isEmpty()) return leave(); // a selection taken away picks nothing
    pick(Liste1->row(selected.first()));
}

void PickList::pick(int row) {
    if (picked_ || row < 0 || row >= Liste1->count()) return;
    picked_ = true;
    if (onPick_) onPick_(row, Liste1->item(row)->text());
    leave();
}

void PickList::Befehl2_Click() {
    leave();
}

// Another window of the program became active; a switch to another program (no focus window)
// leaves the list open.
void PickList::Form_Deactivate(QWindow* nowActive) {
    if (nowActive && nowActive != windowHandle() && isVisible()) close();
}

void PickList::leave() {
    const QPointer<QWidget> owner = owner_;
    close();
    if (owner) owner->activateWindow();
}

} // namespace kovalt
