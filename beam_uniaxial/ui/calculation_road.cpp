// The calculation road of "Berechnen": the input checked, the beam handed to libzelkon's CALCS
// through "WORKSTA.CAL", the result files read back, result page 1 shown.
#include "result_module.h"

#include "form11.h"
#include "form4.h"
#include "modul1.h"

#include "beam_uniaxial/core/beam_data_fields.h"
#include "beam_uniaxial/core/calculation_checks.h"

#include "common/core/app_folder.h"
#include "common/core/files.h"
#include "common/ui/messages.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/outside_library.h"
#include "common/ui/program_start.h"
#include "common/ui/services.h"

namespace kovalt::zazidid {
namespace {

// Marks a calculation as running for as long as the road runs, whichever way it ends.
class Running {
  public:
    explicit Running(bool& flag) : flag_(flag) { flag_ = true; }
    ~Running() { flag_ = false; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

  private:
    bool& flag_;
};

void show(const FieldMessage& message, QWidget* owner) {
    MsgBox(QString::fromStdString(message.text), QString::fromStdString(message.title), kMsgOk, owner);
}

} // namespace

void ResultModule::Calculate() {
    // No user input reaches the program while the road runs: it never lets pending events run, so
    // a click queued meanwhile arrives after it. Such a click on "Berechnen" finds the input window
    // left and starts nothing; a message box of the road must not start a second road either.
    if (calculating_ || module_.form4().isHidden()) return;
    const Running running(calculating_);
    if (!checkCalculationInput() || !callSolver()) return;
    int16_t er = 0;
    ReadSolverResults(er);
    form11().hide();
    if (er == 0) ShowPage(ResultPage::Page1);
}

bool ResultModule::checkCalculationInput() {
    Form4& main = module_.form4();
    int16_t er = 0;
    main.checkform4(er);
    if (er) return false;
    ChangeToAppFolderIfNeeded(&main);

    module_.ReadBeamDataFields();
    const BeamInputTexts input = module_.InputTexts();
    if (const auto outside = ValidateLoadPositions(input, module_.beam.BeamLength)) {
        show(*outside, &main);
        main.fi[kFieldL]->setFocus();
        return false;
    }
    module_.DrawBeamSketch();
    for (const auto& refused : {LoadMessage(input), BearingMessage(module_.beam, input)}) {
        if (!refused) continue;
        show(*refused, &main);
        return false;
    }
    return true;
}

bool ResultModule::callSolver() {
    Form4& main = module_.form4();
    const std::string folder = AppFolder();
    // Results of another beam must never be read as this one's.
    if (!DeleteSolverResultFiles(folder)) {
        ShowFileAccessError(&main);
        return false;
    }
    Form11& wait = form11();
    wait.showWhileSolving();
    // The solver is bound before the beam file is written, so that a missing one leaves no file.
    const auto calcs = reinterpret_cast<CalcsFunction>(OutsideFunction(kZelkon, "CALCS"));
    if (calcs) {
        module_.CurrentFilePath = folder + zelkon::kBeamDataFile;
        if (module_.WriteSolverBeamFile()) {
            calcs(0);
            return true;
        }
    } else {
        ReportMissingOutsideFunction(kZelkon, "CALCS", &main);
    }
    wait.hide();
    return false;
}

void ResultModule::ReadSolverResults(int16_t& er) {
    er = 0;
    if (zazidid::ReadSolverResults(AppFolder(), solver)) return;
    MsgBox(kSolverResultsMessage, "Error:", kMsgOk, &module_.form4());
    services().beep();
    er = 1;
}

} // namespace kovalt::zazidid
