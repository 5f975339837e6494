// What the window tests of zwilar share: the program in a temporary program folder with fake
// services, typing into fields, filling the input, and pictures of windows for a look.
#pragma once

#include "beam_biaxial/ui/form14.h"
#include "beam_biaxial/ui/module1.h"

#include "common/testing/fake_services.h"
#include "common/testing/picture_readings.h"
#include "common/testing/snapshot.h"
#include "common/testing/user_actions.h"
#include "common/ui/numeric_edit.h"

#include <QApplication>
#include <QTest>
#include <map>

namespace kovalt::zwilar::testing {

/// The program with its main window loaded, shown and active, in a program folder of its own.
struct Program {
    FakeServices fake;
    TempProgramFolder folder;
    Module1 module;

    Program() {
        module.form14().Form_Load();
        QVERIFY(QTest::qWaitForWindowActive(&module.form14()));
    }
    Form14& main() { return module.form14(); }
    NumericEdit* field(int index) { return main().eingabe[index]; }
    /// Puts texts into fields as the program would (other fields keep theirs).
    void set(const std::map<int, QString>& texts) {
        for (const auto& [i, text] : texts)
            field(i)->setText(text);
    }
};

using kovalt::activateAnotherWindow;
using kovalt::clickPicture;
using kovalt::countPixels;
using kovalt::rgb;
using kovalt::typeInto;

/// The recorded messages as "text|title|style", for comparisons.
inline QStringList messages(const FakeServices& fake) {
    QStringList list;
    for (const RecordedMessage& m : fake.messages)
        list << QString("%1|%2|%3").arg(m.text, m.title).arg(m.style);
    return list;
}

} // namespace kovalt::zwilar::testing
