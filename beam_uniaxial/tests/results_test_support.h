// What the tests of the calculation and its result pages share: sample beams with their
// closed-form results, the calculation through "Berechnen", and a stand-in solver.
#pragma once

#include "window_test_support.h"

#include "beam_uniaxial/ui/form10.h"
#include "beam_uniaxial/ui/form13.h"
#include "beam_uniaxial/ui/form15.h"
#include "beam_uniaxial/ui/result_module.h"

#include "common/ui/outside_library.h"

#include <QFile>
#include <QPushButton>

namespace kovalt::zazidid::testing {

inline void setTexts(const QList<NumericEdit*>& fields, const QStringList& texts) {
    for (int i = 0; i < texts.size(); ++i)
        fields[i]->setText(texts[i]);
}

template <size_t N> QList<NumericEdit*> fieldsOf(const std::array<NumericEdit*, N>& fields) {
    return QList<NumericEdit*>(fields.begin(), fields.end());
}

/// Two spans of 3 m on supports at 6000, 3000 and 0 mm, E = 210000 N/mm^2, I = 1000 cm^4, a
/// uniform 2 N/mm over the whole beam and 10 kN at 4500 mm (the middle of the left span), dx1 at the
/// middle of the right span. Three-moment equation: support moment at B -(q l²/8 + 3 P l/32) =
/// -5062.5 Nm; reactions 3ql/8 + 13P/32 = 6.3125 kN, 5ql/4 + 11P/16 = 14.375 kN, 3ql/8 - 3P/32 =
/// 1.3125 kN; at dx1 the shear 1.6875 kN, the moment M_B/2 + ql²/8 = -281.25 Nm and the deflection
/// (5ql⁴/384 + M_B l²/16) / EI = -.3515625 mm (upward); the largest shear -9.6875 kN left of B,
/// the largest moment 7218.75 Nm under the load.
inline void enterTwoSpanBeam(Program& p) {
    setTexts(fieldsOf(p.main().fi), {"6000", "1500", "", "", "1000", "210000"});
    setTexts(fieldsOf(p.supports().fi), {"6000", "3000", "0"});
    setTexts(fieldsOf(p.pointLoads().f), {"10000", "4500"});
    setTexts(fieldsOf(p.lineLoads().q), {"2", "2", "6000", "0"});
}

/// A cantilever of 2 m clamped at the right end (no support), E = 210000 N/mm^2, I = 100 cm^4,
/// 1 kN at the free end and 1 N/mm over the whole length: clamp moment -(FL + qL²/2) = -4000 Nm,
/// clamp force 3 kN, deflection of the free end FL³/3EI + qL⁴/8EI = 22.2222 mm, largest shear
/// -3 kN at the clamp.
inline void enterCantilever(Program& p) {
    setTexts(fieldsOf(p.main().fi), {"2000", "", "", "", "100", "210000"});
    setTexts(fieldsOf(p.pointLoads().f), {"1000", "2000"});
    setTexts(fieldsOf(p.lineLoads().q), {"1", "1", "2000", "0"});
    p.module.beam.RightEndClamped = 1;
}

/// "Berechnen" with the real solver of the build; result page 1 when it opened.
inline Form10* calculate(Program& p) {
    p.folder.copyFromBuild({kZelkon});
    p.main().Befehl11->click();
    return p.module.results().form10();
}

/// The stand-in solver as the program folder's libzelkon, with the files it will put down.
inline void useFakeSolver(Program& p, const QMap<QString, QByteArray>& prepared = {}) {
    QFile::copy(QStringLiteral(ZAZIDID_FAKE_SOLVER), p.folder.file(kZelkon));
    QDir(p.folder.path()).mkdir("prepared");
    for (auto it = prepared.begin(); it != prepared.end(); ++it) {
        QFile file(p.folder.file("prepared/" + it.key()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(it.value());
    }
}

/// How often the stand-in solver was called.
inline int fakeSolverCalls(Program& p) {
    QFile calls(p.folder.file("calcs_calls.txt"));
    if (!calls.open(QIODevice::ReadOnly)) return 0;
    return static_cast<int>(calls.readAll().count('\n'));
}

/// A result-lines file of count lines, line i holding " i".
inline QByteArray resultLines(int count) {
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += " " + QByteArray::number(i) + "\r\n";
    return text;
}

} // namespace kovalt::zazidid::testing
