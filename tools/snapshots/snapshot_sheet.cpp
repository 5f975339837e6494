// The folder the snapshot tool writes into.
#include "snapshot_sheet.h"

#include <QDir>
#include <QWidget>

namespace kovalt::snapshots {

// Resolved once to an absolute path with a trailing slash, so that save only appends the name and
// ".png".
SnapshotSheet::SnapshotSheet(const QString& folder) : folder_(QDir(folder).absolutePath() + '/') {}

void SnapshotSheet::save(QWidget* widget, const QString& name) {
    if (!widget) {
        fail(name + ": no window");
        return;
    }
    save(widget->grab().toImage(), name);
}

void SnapshotSheet::save(const QImage& image, const QString& name) {
    // A null image and a failed write both end as a failure entry and leave the written count as
    // it was.
    if (image.isNull() || !image.save(folder_ + name + ".png")) {
        fail(name + ": not written");
        return;
    }
    ++written_;
}

} // namespace kovalt::snapshots
