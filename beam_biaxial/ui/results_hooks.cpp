// The results side as the main window and its road call it: one results module per Module1,
// bound to its model, its main window and its sketches.
#include "results_hooks.h"

#include "form1.h"
#include "form14.h"
#include "module1.h"
#include "results_module.h"

#include "common/ui/numeric_edit.h"
#include "common/ui/picture_box.h"

#include <map>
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

/// The results module of a Module1, made at its first use and ended with its main window.
ResultsModule& resultsOf(Module1& m) {
    static std::map<const Module1*, std::unique_ptr<ResultsModule>> modules;
    auto it = modules.find(&m);
    if (it != modules.end()) return *it->second;
    auto& results = modules[&m];
    results = std::make_unique<ResultsModule>(inputSideOf(m));
    QObject::connect(&m.form14(), &QObject::destroyed, [key = &m] { modules.erase(key); });
    return *results;
}

} // namespace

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

void ShowForm3(Module1&) {}

void ShowForm6(Module1&) {}

} // namespace kovalt::zwilar
