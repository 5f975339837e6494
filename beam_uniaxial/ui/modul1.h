// zazidid's standard module: it loads the windows, holds the beam data read from them and the
// window that the sketch is drawn into, and runs the routines that the windows share: reading,
// clearing, saving and loading the input, and drawing the sketch.
#pragma once

#include "beam_uniaxial/core/beam_input.h"
#include "outside/zelkon/contract/beam_data_file.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

namespace kovalt::zazidid {

class Form1;
class Form2;
class Form4;
class Form5;
class ResultModule;

class Modul1 {
  public:
    /// Loads the main window, which loads the three input tables (hidden).
    Modul1();
    ~Modul1();
    Modul1(const Modul1&) = delete;
    Modul1& operator=(const Modul1&) = delete;

    Form4& form4() const { return *form4_; }
    Form1& form1() const { return *form1_; }
    Form2& form2() const { return *form2_; }
    Form5& form5() const { return *form5_; }
    /// The calculation: its road, its results and the windows that show them.
    ResultModule& results() const { return *results_; }

    /// BeamLength, ElasticModulus, MomentOfInertia, the evaluation points and the clamp flags.
    BeamModule beam;
    /// The beam data file that is written or read next.
    std::string CurrentFilePath;
    /// The window whose picture "Bild1" the sketch is drawn into.
    QPointer<QWidget> SketchTargetForm;

    /// Windows that come with a calculation hook in here: hiding result page 1 when the main window
    /// comes back, and clearing their fields and pictures with the input.
    std::function<void()> hideResultPage1;
    std::function<void()> clearCalculationWindows;

    /// Loads the point-load, line-load and support tables, in this order.
    void LoadInputTables();

    /// The texts of every input field as they stand.
    BeamInputTexts InputTexts() const;

    void ReadBeamDataFields();
    void ClearAllInputs();
    /// Writes the input to CurrentFilePath; false after "Fehler: Datei-Zugriffsfehler !".
    bool WriteBeamDataFile();
    /// The same for the solver: positions a hair beyond the beam's end written as on its end.
    bool WriteSolverBeamFile();
    /// Reads CurrentFilePath whole; a refused file leaves the input as it was.
    void LoadBeamDataFile();
    void SaveBeamDataAs();
    void OpenBeamDataFile();
    /// Draws the sketch of the current input into SketchTargetForm.
    void DrawBeamSketch();

  private:
    void putInputTexts(const BeamInputTexts& texts);
    bool writeBeamRecord(const zelkon::BeamDataRecord& record);

    std::unique_ptr<Form4> form4_;
    std::unique_ptr<Form1> form1_;
    std::unique_ptr<Form2> form2_;
    std::unique_ptr<Form5> form5_;
    std::unique_ptr<ResultModule> results_;
};

} // namespace kovalt::zazidid
