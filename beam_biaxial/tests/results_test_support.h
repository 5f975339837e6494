// What the tests of zwilar's results window share: a program folder with the real librundal, a
// stand-in for the input window, solving an axis with the real CALCS, and opening the results.
#pragma once

#include "window_test_support.h"

#include "beam_biaxial/ui/form1.h"
#include "beam_biaxial/ui/results_module.h"

#include "common/core/files.h"
#include "common/testing/fake_services.h"
#include "common/ui/outside_library.h"
#include "common/ui/picture_box.h"
#include "outside/rundal/contract/axis_result_files.h"
// The solver's test writer names a variable "slots", which Qt's keyword would swallow.
#pragma push_macro("slots")
#undef slots
#include "outside/rundal/tests/load_file_writer.h"
#pragma pop_macro("slots")

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace kovalt::zwilar::testing {

using rundal::testing::AxisInput;

/// The worked beam of the help text on the x axis: simply supported, L = 1200 mm, A at the left
/// end and B at the right end, a triangular load from 11 N/mm at B to 0 at A, E = 210000 N/mm^2,
/// Ix = 18.9 cm^4. Reactions qL/6 = 2.2 kN at A and qL/3 = 4.4 kN at B; the largest moment
/// qL²/(9√3) = 1016.14 Nm at L/√3 from A (d = 507.2 mm); the largest deflection
/// 0.00652·qL⁴/(EI) = 3.748 mm at 0.5193·L from A (d = 576.8 mm).
inline AxisInput workedBeam(int axis = 0) {
    AxisInput in;
    in.axis = axis;
    in.length = 1200;
    in.momentOfInertia = 18.9;
    in.supports = {1200, 0};
    in.lineLoads = {{11, 0, 1200, 0}};
    return in;
}

/// The stand-in for the main window form14: its two sketches and its 60 fields.
struct InputWindow {
    QWidget form14;
    PictureBox* Bild1 = new PictureBox(&form14);
    PictureBox* bild2 = new PictureBox(&form14);
    QStringList fields = QStringList(60, QString());
    std::string CurrentFile;
    int sketchesDrawn = 0;
};

/// The results side in a program folder of its own, with the real librundal and fake services.
struct ResultsProgram {
    FakeServices fake;
    TempProgramFolder folder;
    InputWindow input;
    ResultModel model;
    ResultsModule module{inputSide()};

    ResultsProgram() {
        folder.copyFromBuild({kRundal});
        input.Bild1->setGeometry(0, 0, 296, 65);
        input.bild2->setGeometry(0, 70, 296, 65);
        input.form14.show();
        QVERIFY(QTest::qWaitForWindowActive(&input.form14));
    }

    InputSide inputSide() {
        InputSide side;
        side.model = [this] { return model; };
        side.inputWindow = [this] { return &input.form14; };
        side.sketchTargetToInput = [] {};
        side.drawSketches = [this](PictureBox*, PictureBox*) { ++input.sketchesDrawn; };
        side.inputSketch = [this](int axis) { return axis == 0 ? input.Bild1 : input.bild2; };
        side.fieldTexts = [this] { return input.fields; };
        side.currentFile = [this]() -> std::string& { return input.CurrentFile; };
        return side;
    }

    /// Writes "r.tmp" of the axis and runs librundal's CALCS on it, as the road does; the model
    /// learns the axis.
    bool solve(const AxisInput& in) {
        model.BeamLength = in.length;
        model.ElasticModulus = in.elasticModulus;
        (in.axis == 0 ? model.MomentOfInertiaX : model.MomentOfInertiaY) = in.momentOfInertia;
        (in.axis == 0 ? model.AxisLoadedX : model.AxisLoadedY) = 1;
        if (!WriteTextLinesAtomic(folder.file("r.tmp").toStdString(), rundal::testing::LoadFileLines(in)))
            return false;
        const auto calcs = reinterpret_cast<CalcsFunction>(OutsideFunction(kRundal, "CALCS"));
        return calcs && calcs(0) == 0;
    }

    /// The road's last step: the results window, shown and active.
    Form1* open() {
        module.ShowResults();
        Form1* f = module.form1();
        if (f && !QTest::qWaitForWindowActive(f)) return nullptr;
        return module.form1();
    }

    QString cell(int n) const { return module.form1()->Lagerkraft[static_cast<size_t>(n)]->text(); }
};

/// The worked beam typed into the main window's x axis (fields of the input file's order).
inline void enterWorkedBeam(Program& p) {
    p.set({{kFieldLength, "1200"},
           {kFieldModulus, "210000"},
           {InertiaField(Axis::X), "18.9"},
           {SupportField(Axis::X, 0), "1200"},
           {SupportField(Axis::X, 1), "0"},
           {LineLoadField(Axis::X, 0, 0), "11"},
           {LineLoadField(Axis::X, 0, 1), "0"},
           {LineLoadField(Axis::X, 0, 2), "1200"},
           {LineLoadField(Axis::X, 0, 3), "0"}});
}

/// The second axis of the two-axis case: 3 kN at 400 mm on supports at both ends, Iy = 40 cm^4.
inline void enterSecondAxis(Program& p) {
    p.set({{InertiaField(Axis::Y), "40"},
           {SupportField(Axis::Y, 0), "1200"},
           {SupportField(Axis::Y, 1), "0"},
           {ForceField(Axis::Y, 0), "3000"},
           {PointDistField(Axis::Y, 0), "400"}});
}

/// "Berechnen" with the real librundal of the build; the results window when it opened.
inline Form1* calculate(Program& p) {
    p.folder.copyFromBuild({kRundal});
    p.main().Befehl11->click();
    QObject* shown = p.module.Form1.data();
    auto* f = qobject_cast<Form1*>(shown);
    if (f && !QTest::qWaitForWindowActive(f)) return nullptr;
    return f;
}

inline QString cellOf(const Form1* f, int n) {
    return f->Lagerkraft[static_cast<size_t>(n)]->text();
}

} // namespace kovalt::zwilar::testing
