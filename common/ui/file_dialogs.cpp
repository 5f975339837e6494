// Save and open dialogs through the service layer.
#include "file_dialogs.h"

#include "common/core/files.h"
#include "services.h"

#include <QStringList>

namespace kovalt {
namespace {

// "desc", NUL, "*.RTF", NUL → "desc (*.RTF *.rtf)": the patterns match either case of letters.
QString qtFilter(const QString& nulFilter) {
    const QStringList parts = nulFilter.split(QChar(0), Qt::SkipEmptyParts);
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
            patterns << p;
            if (p.toLower() != p) patterns << p.toLower();
        }
        filters << parts[i] + " (" + patterns.join(' ') + ")";
    }
    return filters.join(";;");
}

void toNulFilter(QString& filter) {
    if (!filter.endsWith('|')) filter += '|';
    filter.replace('|', QChar(0));
}

QString withNul(const QString& path) {
    return path.isEmpty() ? QString() : path.trimmed() + QChar(0);
}

} // namespace

QString SaveFileDialog(QWidget* owner, QString& filter, const QString& title, const QString& initialFolder) {
    toNulFilter(filter);
    return withNul(services().saveFileName(owner, title, initialFolder, qtFilter(filter)));
}

QString OpenFileDialog(QWidget* owner, QString& filter, const QString& title, const QString& initialFolder) {
    toNulFilter(filter);
    return withNul(services().openFileName(owner, title, initialFolder, qtFilter(filter)));
}

QString DialogPath(const QString& result) {
    if (result.size() < 2) return {};
    return result.left(result.size() - 1);
}

QString WithUpperExtension(const QString& name, const QString& extension) {
    QString stem = name;
    const QString upper = extension.toUpper();
    if (stem.size() > upper.size() && stem.right(upper.size()).toUpper() == upper) stem.chop(upper.size());
    return stem + upper;
}

QString SaveTarget(const QString& name, const QString& extension) {
    return QString::fromStdString(ResolvePath(WithUpperExtension(name, extension).toStdString()));
}

QString FolderOfPath(const QString& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QString() : path.left(slash + 1);
}

} // namespace kovalt
