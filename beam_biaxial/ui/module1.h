// zwilar's standard module: it loads the main window, holds the model of the calculation and the
// window that the sketches are drawn into, and runs what the windows share: the input check on
// the fields of form14, the sketches, the input file and the calculation road.
#pragma once

#include "beam_biaxial/core/model.h"

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

namespace kovalt {
struct Notice;
}

namespace kovalt::zwilar {

class Form14;
struct ResultsSide;

class Module1 {
  public:
    /// Loads the main window form14 (not yet shown).
    Module1();
    ~Module1();
    Module1(const Module1&) = delete;
    Module1& operator=(const Module1&) = delete;

    Form14& form14() const { return *form14_; }

    /// The model variables, filled by ReadAndCheckInput and the load cutting.
    Model model;
    /// The input file to load or just saved; also the RTF target or "x" of a report job.
    std::string CurrentFile;
    /// 1 when the axis has a load after the cutting (set by "Berechnen").
    int16_t AxisLoadedX = 0;
    int16_t AxisLoadedY = 0;
    /// The window whose pictures Bild1 and bild2 the sketches are drawn into.
    QPointer<QWidget> SketchTargetForm;
    /// The results window while it exists (kept by the results side).
    QPointer<QWidget> Form1;
    /// The results side (results_hooks.cpp), made at its first use; it ends after the main window.
    std::unique_ptr<ResultsSide> resultsSide;

    /// The texts of form14's 60 fields, and writing them back (only fields that changed).
    InputFields Fields() const;
    void SetFields(const InputFields& texts);

    /// Shows a notice of the checks over the window in use.
    void Show(const Notice& notice) const;

    void ReadAndCheckInput(int16_t& status);
    void NormalizeSupportFields();
    /// The check, then the sketch of the axis into SketchTargetForm (status 1: nothing drawn).
    void DrawBeamSketchX(int16_t& status);
    void DrawBeamSketchY(int16_t& status);
    /// Empties the sketches of form14.
    void ClearBeamSketches();

    /// The calculation road of "Berechnen".
    void Calculate();

    // The input file (".BIAX").
    void ChooseInputFileToOpen();
    void SaveInputFileAs();
    /// Writes the fields to CurrentFile; false after its message.
    bool WriteInputFieldFile();

  private:
    void drawSketch(Axis axis, int16_t& status);
    bool solveAxis(Axis axis);
    bool calculating_ = false;
    std::unique_ptr<Form14> form14_;
};

} // namespace kovalt::zwilar
