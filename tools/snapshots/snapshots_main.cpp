// kovalt_snapshots FOLDER: renders windows and pictures of the suite on Qt's offscreen platform (or
// the one QT_QPA_PLATFORM names) and saves them as <program>_<what>.png into FOLDER, for a person
// to look at. Message boxes, dialogs and program starts are answered by the fake services.
#include "snapshot_sheet.h"

#include "common/ui/look.h"
#include "common/ui/program_setup.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The programs' font and German standard texts; the guard against queued clicks stays off,
    // since the tool clicks into windows that have just appeared.
    QApplication::setFont(kovalt::DefaultFont());
    kovalt::LoadGermanTranslations(app);

    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make the folder %s\n", argv[1]);
        return 1;
    }
    kovalt::snapshots::SnapshotSheet sheet(folder);
    kovalt::snapshots::SaveSektrumPictures(sheet);
    kovalt::snapshots::SaveConverterPictures(sheet);
    kovalt::snapshots::SaveManoviPictures(sheet);
    for (const QString& failure : sheet.failures())
        std::fprintf(stderr, "%s\n", qPrintable(failure));
    std::printf("%d pictures in %s\n", sheet.written(), qPrintable(QDir(folder).absolutePath()));
    return sheet.failures().isEmpty() ? 0 : 1;
}
