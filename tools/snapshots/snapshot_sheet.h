// The folder the snapshot tool writes into: each picture as <name>.png, and what could not be
// written or shown.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

class QWidget;

namespace kovalt::snapshots {

class SnapshotSheet {
  public:
    explicit SnapshotSheet(const QString& folder);

    /// Saves the widget as it shows now; a missing widget counts as a failure.
    void save(QWidget* widget, const QString& name);
    void save(const QImage& image, const QString& name);
    /// Notes a step that did not come about (a window that did not open, a wait that ran out).
    void fail(const QString& what) { failures_ << what; }

    QStringList failures() const { return failures_; }
    int written() const { return written_; }

  private:
    QString folder_;
    QStringList failures_;
    int written_ = 0;
};

/// The pictures of each program; each returns when its windows are closed again.
void SaveSektrumPictures(SnapshotSheet& sheet);
void SaveConverterPictures(SnapshotSheet& sheet);
void SaveManoviPictures(SnapshotSheet& sheet);

} // namespace kovalt::snapshots
