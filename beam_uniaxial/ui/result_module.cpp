// The result pages of the module: loading, showing and ending them, and the diagrams they draw.
#include "result_module.h"

#include "diagram_picture.h"
#include "form10.h"
#include "form11.h"
#include "form13.h"
#include "form15.h"
#include "form4.h"
#include "modul1.h"

#include "beam_uniaxial/core/result_diagrams.h"

#include "common/ui/picture_box.h"

namespace kovalt::zazidid {
namespace {

// Ends a page: hidden at once, deleted once the event that ends it (its own button) has returned.
template <typename Page> void unload(QPointer<Page>& page) {
    if (!page) return;
    page->hide();
    page->deleteLater();
    page = nullptr;
}

template <typename Page> void show(QPointer<Page>& page, Modul1& module) {
    if (!page) {
        page = new Page(module);
        page->Form_Load();
    }
    page->show();
    page->activateWindow();
}

// Loads page 1 from the kept page, as it was when built.
void load(QPointer<Form10>& page, std::unique_ptr<Form10>& kept, Modul1& module) {
    if (page) return;
    if (!kept) kept = std::make_unique<Form10>(module);
    page = kept.get();
    page->Reset();
    // No button of the page holds the focus from its last showing: the first takes it, as on a
    // page just built.
    if (QWidget* focused = page->focusWidget()) focused->clearFocus();
    page->Form_Load();
}

} // namespace

ResultModule::ResultModule(Modul1& module) : module_(module) {
    module_.hideResultPage1 = [this] {
        if (form10_) form10_->hide();
    };
    module_.clearCalculationWindows = [this] { clearResultPages(); };
}

ResultModule::~ResultModule() {
    delete form13_.data();
    delete form15_.data();
}

Form10* ResultModule::form10() const {
    return form10_;
}

Form13* ResultModule::form13() const {
    return form13_;
}

Form15* ResultModule::form15() const {
    return form15_;
}

Form11& ResultModule::form11() {
    if (!form11_) form11_ = new Form11(module_.form4());
    return *form11_;
}

void ResultModule::ShowPage(ResultPage page) {
    switch (page) {
    case ResultPage::Page1:
        load(form10_, page1_, module_);
        show(form10_, module_);
        break;
    case ResultPage::Page2:
        show(form13_, module_);
        break;
    case ResultPage::Page3:
        show(form15_, module_);
        break;
    }
}

void ResultModule::UnloadPage(ResultPage page) {
    switch (page) {
    case ResultPage::Page1:
        if (form10_) form10_->hide();
        form10_ = nullptr;
        break;
    case ResultPage::Page2:
        unload(form13_);
        break;
    case ResultPage::Page3:
        unload(form15_);
        break;
    }
}

void ResultModule::ChangePage(ResultPage from, ResultPage to) {
    UnloadPage(from);
    ShowPage(to);
}

void ResultModule::ReturnToInput() {
    UnloadPage(ResultPage::Page3);
    UnloadPage(ResultPage::Page2);
    UnloadPage(ResultPage::Page1);
    Form4& main = module_.form4();
    main.show();
    main.setEnabled(true);
    main.activateWindow();
}

void ResultModule::clearResultPages() {
    if (form10_) {
        form10_->quer->cls();
        form10_->Bild1->cls();
        for (QLabel* label : form10_->erg)
            label->clear();
    }
    if (form13_) {
        form13_->biege->cls();
        form13_->bild1->cls();
    }
}

void ResultModule::PlotShearForceDiagram() {
    if (PictureBox* picture = FindPicture(module_.SketchTargetForm, "quer"))
        DrawDiagram(picture, ShearForceDiagram(solver.ShearCurvePoints));
}

void ResultModule::PlotBendingMomentDiagram() {
    if (PictureBox* picture = FindPicture(module_.SketchTargetForm, "biege"))
        DrawDiagram(picture, BendingMomentDiagram(solver.MomentCurvePoints));
}

void ResultModule::PlotDeflectionDiagram() {
    if (PictureBox* picture = FindPicture(module_.SketchTargetForm, "biege"))
        DrawDiagram(picture, DeflectionDiagram(solver.DeflectionCurvePoints));
}

} // namespace kovalt::zazidid
