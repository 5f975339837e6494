// The module: windows, the reading of the input and the sketch.
#include "modul1.h"

#include "beam_sketch_picture.h"
#include "form1.h"
#include "form2.h"
#include "form4.h"
#include "form5.h"
#include "number_field.h"
#include "result_module.h"

#include "beam_common/core/number_overflow.h"

#include "common/ui/numeric_edit.h"

namespace kovalt::zazidid {

Modul1::Modul1() {
    // The overflow notice is set before any numeric field is built, so every field made afterwards
    // uses it.
    NumericEdit::setOverflowNotice(beam::kNumberOverflow);
    form4_ = std::make_unique<Form4>(*this);
    // Form_Load loads the input tables, so form1_, form2_ and form5_ exist before the result
    // module is built.
    form4_->Form_Load();
    // Built last, ResultModule fills the hideResultPage1 and clearCalculationWindows hooks during
    // construction.
    results_ = std::make_unique<ResultModule>(*this);
}

Modul1::~Modul1() = default;

// Each table is built only once; calling this again keeps the existing windows and what they
// contain.
void Modul1::LoadInputTables() {
    if (!form1_) form1_ = std::make_unique<Form1>(*this);
    if (!form2_) form2_ = std::make_unique<Form2>(*this);
    if (!form5_) form5_ = std::make_unique<Form5>(*this);
}

// Every form is dereferenced here, so this needs the main window and all three tables to be
// loaded.
BeamInputTexts Modul1::InputTexts() const {
    BeamInputTexts texts;
    texts.fi = TextsOf(form4_->fi);
    texts.supports = TextsOf(form5_->fi);
    texts.pointLoads = TextsOf(form1_->f);
    texts.lineLoads = TextsOf(form2_->q);
    return texts;
}

void Modul1::putInputTexts(const BeamInputTexts& texts) {
    SetTexts(form4_->fi, texts.fi);
    SetTexts(form5_->fi, texts.supports);
    SetTexts(form1_->f, texts.pointLoads);
    SetTexts(form2_->q, texts.lineLoads);
}

void Modul1::ReadBeamDataFields() {
    // This refreshes beam from the current texts of the main window's fields.
    zazidid::ReadBeamDataFields(TextsOf(form4_->fi), beam);
}

void Modul1::DrawBeamSketch() {
    ReadBeamDataFields();
    // When SketchTargetForm has no picture to draw into, nothing is drawn.
    PictureBox* picture = SketchPicture(SketchTargetForm);
    if (picture) DrawSketch(picture, BeamSketch(beam, InputTexts()));
}

} // namespace kovalt::zazidid
