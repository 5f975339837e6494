// The torsion window opened from the launcher as the user opens it, in a program folder of its own
// with the rounding library, its message boxes answered by fake services.
#pragma once

#include "common/testing/fake_services.h"
#include "common/ui/picture_box.h"
#include "launcher/ui/form1.h"
#include "launcher/ui/form5.h"

#include <QApplication>
#include <QPointer>
#include <QtTest>
#include <memory>

namespace kovalt::launcher {

struct TorsionWindowFixture {
    TorsionWindowFixture() {
        folder->copyFromBuild({"librundal.so"});
        launcher->show();
        QTest::mouseClick(launcher->Picture3, Qt::LeftButton);
        window = launcher->torsionWindow();
        QVERIFY(window);
        QTRY_COMPARE(QApplication::activeWindow(), window.data());
    }
    ~TorsionWindowFixture() { delete window; }
    TorsionWindowFixture(const TorsionWindowFixture&) = delete;
    TorsionWindowFixture& operator=(const TorsionWindowFixture&) = delete;

    // Made in this order and ended in the reverse: the windows go before the services and the folder.
    std::unique_ptr<TempProgramFolder> folder = std::make_unique<TempProgramFolder>();
    std::unique_ptr<FakeServices> fake = std::make_unique<FakeServices>();
    std::unique_ptr<Form5> launcher = std::make_unique<Form5>();
    QPointer<Form1> window;
};

} // namespace kovalt::launcher
