// The calculation part of zazidid's standard module: the road of "Berechnen", the results of the
// last calculation, the please-wait window, the three result pages and the moves between them and
// back to the input, the result diagrams, and the four report pages.
#pragma once

#include "beam_uniaxial/core/solver_results.h"

#include <QPointer>
#include <cstdint>
#include <memory>

class QWidget;

namespace kovalt::zazidid {

class Form10;
class Form11;
class Form13;
class Form15;
class Modul1;

/// The result pages, by the number in their captions.
enum class ResultPage { Page1 = 1, Page2 = 2, Page3 = 3 };

/// The report pages: the input page of the main window, then the three result pages.
enum class ReportPage : int16_t { Input = 1, ShearDeflection = 2, Moments = 3, Maxima = 4 };

class ResultModule {
  public:
    /// Takes the module's hooks for hiding page 1 and clearing the result pages with the input.
    explicit ResultModule(Modul1& module);
    ~ResultModule();
    ResultModule(const ResultModule&) = delete;
    ResultModule& operator=(const ResultModule&) = delete;

    /// ResultLines and the curve arrays of the last calculation (or of the part read before a
    /// failure).
    SolverResults solver;

    // calculation_road.cpp
    /// The road of "Berechnen": the checks with their messages, the solver's call, its results,
    /// then result page 1. A click while a calculation runs is ignored.
    void Calculate();
    /// Reads and deletes the solver's files; er = 1 after the message and the beep.
    void ReadSolverResults(int16_t& er);

    // result_module.cpp
    /// The result pages while they are loaded (nullptr otherwise).
    Form10* form10() const;
    Form13* form13() const;
    Form15* form15() const;
    /// The please-wait panel of the main window, shown while the solver runs.
    Form11& form11();
    /// Loads the page when it is not loaded and shows it.
    void ShowPage(ResultPage page);
    /// Ends the page (hidden at once, deleted once its event has returned). Page 1 is only hidden
    /// and kept for the next time it is loaded, which resets it to the page as built.
    void UnloadPage(ResultPage page);
    /// Ends the page that is left, then shows the next, so that one page is on the screen.
    void ChangePage(ResultPage from, ResultPage to);
    /// Ends all three pages and shows and enables the main window.
    void ReturnToInput();
    /// The diagrams, into the picture of that name on SketchTargetForm.
    void PlotShearForceDiagram();
    void PlotBendingMomentDiagram();
    void PlotDeflectionDiagram();

    // report_pages.cpp
    /// The page writer of page 3: the pictures as "temp1.bmp" onwards, the job with the page's
    /// values, pravel.
    void WriteReportPageMoments();
    /// The RTF target dialog of the page, then its writer in RTF mode.
    void ExportReportPageRtf(ReportPage page);
    /// The print question of the beam program, then the page's writer in print mode; the focus goes
    /// back to owner.
    void PrintReportPage(ReportPage page, QWidget* owner);

  private:
    /// The checks of the road with their messages; false when one refused the beam.
    bool checkCalculationInput();
    /// Deletes earlier results, shows the please-wait window, writes "WORKSTA.CAL" and calls CALCS;
    /// false (the window hidden again) when the solver cannot be called.
    bool callSolver();
    void clearResultPages();
    void writeReportPage(ReportPage page);
    QWidget* ownerOf(ReportPage page) const;

    Modul1& module_;
    /// Page 1 while it is loaded; built once and kept in page1_ (the page that opens after every
    /// calculation need not be built each time).
    QPointer<Form10> form10_;
    std::unique_ptr<Form10> page1_;
    QPointer<Form13> form13_;
    QPointer<Form15> form15_;
    /// Held by the main window.
    QPointer<Form11> form11_;
    bool calculating_ = false;
};

} // namespace kovalt::zazidid
