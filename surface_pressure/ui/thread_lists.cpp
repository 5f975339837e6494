// The two thread lists on the suite's pick list.
#include "thread_lists.h"
#include "form1.h"

#include "common/ui/numeric_edit.h"
#include "common/ui/outside_library.h"
#include "common/ui/pick_list.h"
#include "surface_pressure/core/thread_tables.h"

namespace kovalt::dorna {
namespace {

// Every thread row is 49 characters in the fixed-width face; the list is wide enough for them.
PickListLayout layoutOf(ThreadKind kind) {
    const bool iso = kind == ThreadKind::Iso;
    const double listWidth = iso ? 6525 : 6585;
    PickListLayout layout;
    layout.title = QString::fromUtf8(iso ? "Metrisches ISO-Gewinde" : "Metrisches ISO-Trapezgewinde");
    layout.accessibleName = layout.title;
    layout.client = QSizeF(listWidth + 210, 2640);
    layout.heading = iso ? " Gewinde " : "Gewinde";
    layout.headingRect = QRectF(105, 45, 2400, 240);
    layout.list = QRectF(105, 300, listWidth, 1860);
    layout.closeButton = QRectF(listWidth + 105 - 1200, 2205, 1200, 375);
    layout.screenPosition = QPointF(1185, 1710);
    return layout;
}

template <size_t N> QStringList rowsOf(const std::array<std::string_view, N>& table) {
    QStringList rows;
    for (std::string_view row : table)
        rows << QString::fromUtf8(row.data(), static_cast<qsizetype>(row.size()));
    return rows;
}

// The pick: P, d2 and H1 of the row into rows 4, 2 and 1 of the thread case; the rest stays.
void pickInto(Form1& w, ThreadKind kind, const QString& text) {
    const ContactRows picked = PickThreadRow(text.toStdString(), kind, w.rowTexts(),
                                             [&w](double& v, int16_t d) { return Rounder(v, d, &w); });
    for (int row : {4, 2, 1}) {
        const QString value = QString::fromStdString(picked[static_cast<size_t>(row)]);
        if (w.feld(row)->text() != value) w.feld(row)->setText(value);
    }
}

} // namespace

PickList* OpenThreadList(Form1& w, ThreadKind kind) {
    const QStringList rows =
        kind == ThreadKind::Iso ? rowsOf(IsoThreadTable()) : rowsOf(TrapezoidThreadTable());
    return new PickList(&w, layoutOf(kind), rows,
                        [&w, kind](int, const QString& text) { pickInto(w, kind, text); });
}

} // namespace kovalt::dorna
