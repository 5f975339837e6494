// What the window tests of zazidid share: the program in a temporary program folder with fake
// services, typing into fields, and pictures of windows for a look.
#pragma once

#include "beam_uniaxial/ui/form1.h"
#include "beam_uniaxial/ui/form2.h"
#include "beam_uniaxial/ui/form4.h"
#include "beam_uniaxial/ui/form5.h"
#include "beam_uniaxial/ui/modul1.h"

#include "common/testing/fake_services.h"
#include "common/testing/picture_readings.h"
#include "common/testing/posted_events.h"
#include "common/testing/snapshot.h"
#include "common/testing/user_actions.h"
#include "common/ui/numeric_edit.h"

#include <QApplication>
#include <QTest>
#include <memory>

namespace kovalt::zazidid::testing {

/// The program with its main window shown and active, in a program folder of its own.
struct Program {
    FakeServices fake;
    TempProgramFolder folder;
    Modul1 module;

    Program() {
        module.form4().show();
        QVERIFY(QTest::qWaitForWindowActive(&module.form4()));
    }
    Form4& main() { return module.form4(); }
    Form5& supports() { return module.form5(); }
    Form1& pointLoads() { return module.form1(); }
    Form2& lineLoads() { return module.form2(); }
};

using kovalt::activateAnotherWindow;
using kovalt::clickPicture;
using kovalt::countPixels;
using kovalt::pixelAt;
using kovalt::rgb;
using kovalt::typeInto;

/// The texts of the recorded messages, for comparisons.
inline QStringList messageTexts(const FakeServices& fake) {
    QStringList texts;
    for (const RecordedMessage& m : fake.messages)
        texts << m.text;
    return texts;
}

} // namespace kovalt::zazidid::testing

namespace kovalt::zazidid::testing {

/// Waits until window is the active window of the program.
inline bool waitActive(QWidget* window) {
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 2000);
}

} // namespace kovalt::zazidid::testing
