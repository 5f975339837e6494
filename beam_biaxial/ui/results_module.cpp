// The results window's life and the reading of the solver's files.
#include "results_module.h"

#include "form1.h"
#include "rounder_call.h"

#include "common/core/app_folder.h"
#include "common/ui/messages.h"
#include "common/ui/picture_box.h"

#include <QLabel>
#include <QLineEdit>

namespace kovalt::zwilar {

ResultAxes ResultModel::axes() const {
    return {{AxisLoadedX == 1, ElasticModulus * MomentOfInertiaX != 0},
            {AxisLoadedY == 1, ElasticModulus * MomentOfInertiaY != 0}};
}

ResultsModule::ResultsModule(InputSide input) : input_(std::move(input)) {}

ResultsModule::~ResultsModule() {
    delete form1_;
}

Form1* ResultsModule::form1() const {
    return form1_;
}

void ResultsModule::ShowResults() {
    // A fresh window for every calculation: empty cells, blank pictures, the slider at its start.
    if (form1_) {
        form1_->hide();
        form1_->deleteLater();
    }
    form1_ = new Form1(*this);
    form1_->Form_Load();
    if (QWidget* input = input_.inputWindow ? input_.inputWindow() : nullptr) input->hide();
    form1_->show();
    // A failed read in the activation may have left the window already.
    if (form1_) form1_->activateWindow();
}

void ResultsModule::ReturnToInput() {
    if (form1_) {
        form1_->hide();
        form1_->deleteLater(); // it may be inside one of its own handlers
        form1_ = nullptr;
    }
    if (input_.sketchTargetToInput) input_.sketchTargetToInput();
    if (QWidget* input = input_.inputWindow ? input_.inputWindow() : nullptr) {
        input->show();
        input->activateWindow();
    }
}

void ResultsModule::ReadBiaxialResults(int16_t& status) {
    status = 0;
    ResultCells cells;
    const bool read = zwilar::ReadBiaxialResults(AppFolder(), model().axes(), RundalRound4(), curves, cells);
    if (!read) {
        MsgBox(kBiaxialResultsMessage, "Error:", 0, form1_);
        ReturnToInput();
        status = 1;
        return;
    }
    if (!form1_) return;
    for (size_t c = 0; c < cells.size(); ++c)
        if (QLineEdit* cell = form1_->Lagerkraft[c]) cell->setText(QString::fromStdString(cells[c]));
}

void ResultsModule::SwitchResultView() {
    if (!form1_) return;
    Form1& f = *form1_;
    const bool deflections = ResultView == 1;
    for (QWidget* w : std::initializer_list<QWidget*>{f.Lagerkraft[15], f.deflectionHeader, f.captionFy,
                                                      f.captionFx, f.captionFr, f.fy, f.fx, f.fr})
        w->setVisible(deflections);
    for (QWidget* w :
         std::initializer_list<QWidget*>{f.momentHeader, f.captionMby, f.captionMbx, f.mby, f.mbx})
        w->setVisible(!deflections);
}

} // namespace kovalt::zwilar
