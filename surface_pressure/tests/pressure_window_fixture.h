// One pressure window running in a program folder of its own (with the rounding library), its
// message boxes, dialogs and starts answered by fake services.
#pragma once

#include "common/testing/fake_services.h"
#include "surface_pressure/ui/form1.h"

#include <QtTest>
#include <memory>

namespace kovalt::dorna {

struct PressureWindowFixture {
    PressureWindowFixture() {
        folder->copyFromBuild({"librundal.so"});
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    // Made in this order and ended in the reverse: the window goes before the services and the folder.
    std::unique_ptr<TempProgramFolder> folder = std::make_unique<TempProgramFolder>();
    std::unique_ptr<FakeServices> fake = std::make_unique<FakeServices>();
    std::unique_ptr<Form1> window = std::make_unique<Form1>();
};

} // namespace kovalt::dorna
