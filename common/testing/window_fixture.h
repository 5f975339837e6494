// One window of a program running in a program folder of its own (with the outside library it
// calls), its message boxes, dialogs and starts answered by fake services.
#pragma once

#include "common/testing/fake_services.h"

#include <QtTest>
#include <memory>

namespace kovalt {

template <class Window> struct WindowFixture {
    explicit WindowFixture(const QString& library) {
        folder->copyFromBuild(QStringList{library});
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    // Made in this order and ended in the reverse: the window goes before the services and the folder.
    std::unique_ptr<TempProgramFolder> folder = std::make_unique<TempProgramFolder>();
    std::unique_ptr<FakeServices> fake = std::make_unique<FakeServices>();
    std::unique_ptr<Window> window = std::make_unique<Window>();
};

} // namespace kovalt
