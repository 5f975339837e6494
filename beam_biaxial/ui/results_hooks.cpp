// The results side as the main window and its road call it: one results module per Module1,
// bound to its model, its main window and its sketches, kept by the module.
#include "results_hooks.h"

#include "form1.h"
#include "form14.h"
#include "form3.h"
#include "module1.h"
#include "results_module.h"
#include "results_side.h"

#include "beam_common/ui/elastic_moduli_list.h"

#include "common/ui/numeric_edit.h"
#include "common/ui/picture_box.h"

#include <memory>

namespace kovalt::zwilar {
namespace {

InputSide inputSideOf(Module1& m) {
    InputSide side;
    side.model = [&m] {
        return ResultModel{m.AxisLoadedX,
                           m.AxisLoadedY,
                           m.model.BeamLength,
                           m.model.ElasticModulus,
                           m.model.MomentOfInertiaX,
                           m.model.MomentOfInertiaY};
    };
    side.inputWindow = [&m]() -> QWidget* { return &m.form14(); };
    side.sketchTargetToInput = [&m] { m.SketchTargetForm = &m.form14(); };
    side.drawSketches = [&m](PictureBox* sketchX, PictureBox*) {
        // The sketches are drawn into the window that holds the pictures.
        m.SketchTargetForm = sketchX->window();
        int16_t status = 0;
        m.DrawBeamSketchX(status);
        if (status == 0) m.DrawBeamSketchY(status);
    };
    side.inputSketch = [&m](int axis) { return axis == 0 ? m.form14().Bild1 : m.form14().bild2; };
    side.fieldTexts = [&m] {
        QStringList texts;
        for (const std::string& text : m.Fields())
            texts << QString::fromStdString(text);
        return texts;
    };
    side.currentFile = [&m]() -> std::string& { return m.CurrentFile; };
    return side;
}

/// The results side of a Module1, made at its first use; the module keeps it.
ResultsSide& sideOf(Module1& m) {
    if (!m.resultsSide) m.resultsSide = std::make_unique<ResultsSide>(m);
    return *m.resultsSide;
}

ResultsModule& resultsOf(Module1& m) {
    return sideOf(m).results;
}

DecompositionFields forceFieldsOf(Form14& f) {
    DecompositionFields fields;
    for (int k = 0; k < kPointLoadRows; ++k) {
        fields.fy.push_back(f.eingabe[ForceField(Axis::X, k)]);
        fields.fx.push_back(f.eingabe[ForceField(Axis::Y, k)]);
    }
    return fields;
}

} // namespace

ResultsSide::ResultsSide(Module1& m) : results(inputSideOf(m)) {}

void ShowForm1(Module1& module) {
    ResultsModule& results = resultsOf(module);
    results.ShowResults();
    module.Form1 = results.form1();
}

void WriteReportPage5Input(Module1& module) {
    resultsOf(module).WriteReportPage5Input();
}

void ChooseRtfTarget(Module1& module, int16_t selector) {
    resultsOf(module).ChooseRtfTarget(selector);
}

void ShowForm3(Module1& module) {
    ResultsSide& side = sideOf(module);
    if (!side.form3)
        side.form3 = new Form3(&module.form14(), forceFieldsOf(module.form14()), &side.DecomposedFx,
                               &side.DecomposedFy);
    side.form3->showModal();
}

void ShowForm6(Module1& module) {
    ResultsSide& side = sideOf(module);
    if (!side.form6) {
        beam::ElasticModuliListOptions options;
        options.pick = [&module](const QString& modulus) { module.form14().setModulus(modulus); };
        options.unloadOnClose = false; // hidden, not unloaded
        side.form6 = new beam::Form6(&module.form14(), std::move(options));
    }
    side.form6->show();
    side.form6->activateWindow();
}

Form3* LoadedForm3(Module1& module) {
    return sideOf(module).form3;
}

beam::Form6* LoadedForm6(Module1& module) {
    return sideOf(module).form6;
}

} // namespace kovalt::zwilar
