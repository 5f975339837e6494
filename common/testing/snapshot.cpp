// Pictures of windows for a person to look at.
#include "snapshot.h"

#include <QDir>
#include <QImage>
#include <QWidget>

namespace kovalt {

QString SnapshotFolder() {
    const QString dir = qEnvironmentVariable("KOVALT_SNAPSHOT_DIR");
    if (dir.isEmpty()) return {};
    QDir().mkpath(dir);
    return dir.endsWith('/') ? dir : dir + '/';
}

bool SaveSnapshot(const QImage& image, const QString& name) {
    const QString dir = SnapshotFolder();
    return dir.isEmpty() || image.save(dir + name + ".png");
}

bool SaveSnapshot(QWidget* widget, const QString& name) {
    return SnapshotFolder().isEmpty() || SaveSnapshot(widget->grab().toImage(), name);
}

} // namespace kovalt
