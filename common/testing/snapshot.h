// Pictures of windows for a person to look at: saved only when KOVALT_SNAPSHOT_DIR names a folder.
#pragma once

#include <QString>

class QWidget;
class QImage;

namespace kovalt {

/// The folder named by KOVALT_SNAPSHOT_DIR with a trailing "/", or empty when it is not set.
QString SnapshotFolder();

/// Saves the widget as it shows now as <name>.png into that folder; nothing when it is not set.
/// False only when a picture was asked for and could not be written.
bool SaveSnapshot(QWidget* widget, const QString& name);
bool SaveSnapshot(const QImage& image, const QString& name);

} // namespace kovalt
