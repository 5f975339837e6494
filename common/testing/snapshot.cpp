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

void SaveSnapshot(const QImage& image, const QString& name) {
    const QString dir = SnapshotFolder();
    if (!dir.isEmpty()) image.save(dir + name + ".png");
}

void SaveSnapshot(QWidget* widget, const QString& name) {
    if (!SnapshotFolder().isEmpty()) SaveSnapshot(widget->grab().toImage(), name);
}

} // namespace kovalt
