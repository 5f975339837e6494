// sektrum: the profile window with an angle computed, its info window, and the four stress windows.
#include "snapshot_sheet.h"

#include "common/testing/fake_services.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/picture_box.h"
#include "sections/ui/form1.h"
#include "sections/ui/form3.h"
#include "sections/ui/stress_window.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace kovalt::snapshots {
namespace {

constexpr int kAngle = 15; // the L profile, 80 x 120 x 10 x 12

/// The profile window in a program folder of its own with the rounding library, the angle computed.
struct ProfileWindow {
    TempProgramFolder folder;
    FakeServices fake;
    std::unique_ptr<sektrum::Form1> window;

    explicit ProfileWindow(SnapshotSheet& sheet) {
        folder.copyFromBuild({"librundal.so"});
        window = std::make_unique<sektrum::Form1>();
        window->show();
        if (!QTest::qWaitForWindowActive(window.get()))
            sheet.fail("sektrum: the profile window is not active");
        QTest::mouseClick(window->Pic(kAngle), Qt::LeftButton);
        const QStringList inputs = {"80", "120", "10", "12"};
        for (int i = 0; i < inputs.size(); ++i)
            QTest::keyClicks(window->sinput(i), inputs[i]);
        QTest::mouseClick(window->Picture19, Qt::LeftButton); // Berechnen
    }
};

/// The stress window of the menu entry, opened from the active profile window; nullptr when it
/// did not become active.
sektrum::StressWindow* openStressWindow(ProfileWindow& p, QAction* entry) {
    p.window->activateWindow();
    if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == p.window.get(); })) return nullptr;
    entry->trigger();
    sektrum::StressWindow* s = p.window->stressWindow();
    if (!s || !QTest::qWaitFor([s] { return QApplication::activeWindow() == s; })) return nullptr;
    return s;
}

} // namespace

void SaveSektrumPictures(SnapshotSheet& sheet) {
    {
        ProfileWindow p(sheet);
        sheet.save(p.window.get(), "sektrum_form1");
        QTest::mouseClick(p.window->Picture18, Qt::LeftButton); // Info
        QPointer<QWidget> info = p.window->infoWindow();
        sheet.save(info, "sektrum_form3");
        // Back on the profile window, the info window (a window of its own) closes.
        p.window->activateWindow();
        if (!QTest::qWaitFor([&] { return info.isNull(); }))
            sheet.fail("sektrum_form3: the info window stays open");
    }
    ProfileWindow p(sheet);
    const std::pair<QAction*, QString> entries[] = {{p.window->zug, "sektrum_Form2"},
                                                    {p.window->druck, "sektrum_form12"},
                                                    {p.window->biegung, "sektrum_form13"},
                                                    {p.window->Torsion, "sektrum_form14"}};
    for (const auto& [entry, name] : entries) {
        sektrum::StressWindow* s = openStressWindow(p, entry);
        if (!s) {
            sheet.fail(name + ": the stress window did not open");
            continue;
        }
        QTest::keyClicks(s->feld(0), "1000");
        s->Command1->click();
        s->Command3->click();
        sheet.save(s, name);
    }
}

} // namespace kovalt::snapshots
