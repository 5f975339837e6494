// Module1: the fields of form14 as the store of the input check, the sketches and the input file.
#include "module1.h"

#include "form14.h"
#include "results_side.h"
#include "sketch_picture.h"

#include "beam_biaxial/core/beam_sketch.h"
#include "beam_biaxial/core/input_check.h"
#include "beam_biaxial/core/input_file.h"
#include "beam_common/core/number_overflow.h"
#include "beam_common/ui/stroke_picture.h"

#include "common/core/app_folder.h"
#include "common/core/files.h"
#include "common/core/recent_folders.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/look.h"
#include "common/ui/messages.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/picture_box.h"
#include "common/ui/services.h"

namespace kovalt::zwilar {

// form14_ is built in the initialiser, before SketchTargetForm is set, so the Form14 constructor
// sees no sketch target yet.
Module1::Module1() : form14_(std::make_unique<Form14>(*this)) {
    NumericEdit::setOverflowNotice(beam::kNumberOverflow);
    SketchTargetForm = form14_.get();
}

Module1::~Module1() = default;

// The snapshot holds the text of all kFieldCount fields, in index order.
InputFields Module1::Fields() const {
    InputFields texts;
    for (int i = 0; i < kFieldCount; ++i)
        texts[i] = form14_->eingabe[i]->text().toStdString();
    return texts;
}

// Only fields whose text differs are written, so fields that are already right are not touched.
void Module1::SetFields(const InputFields& texts) {
    for (int i = 0; i < kFieldCount; ++i) {
        const QString text = QString::fromStdString(texts[i]);
        if (form14_->eingabe[i]->text() != text) form14_->eingabe[i]->setText(text);
    }
}

// Messages belong to the current sketch target when one is set, and to form14 otherwise.
void Module1::Show(const Notice& notice) const {
    QWidget* owner = SketchTargetForm ? SketchTargetForm.data() : form14_.get();
    ShowNotice(notice, owner);
}

void Module1::ReadAndCheckInput(int16_t& status) {
    InputFields texts = Fields();
    // The fields are written back even when a message box is answered: what the check tidied
    // stays whatever the outcome.
    const NoticeSink showTidied = [&](const Notice& n) {
        SetFields(texts);
        Show(n);
    };
    zwilar::ReadAndCheckInput(texts, model, showTidied, status);
    SetFields(texts);
}

void Module1::NormalizeSupportFields() {
    InputFields texts = Fields();
    zwilar::NormalizeSupportFields(texts, [&](const Notice& n) {
        SetFields(texts);
        Show(n);
    });
    SetFields(texts);
}

// A status of 1 from the check stops before any drawing. The picture is looked up by name in the
// sketch target, and if it is not found nothing is drawn.
void Module1::drawSketch(Axis axis, int16_t& status) {
    ReadAndCheckInput(status);
    if (status == 1) return;
    PictureBox* picture = SketchPicture(SketchTargetForm, axis == Axis::X ? "Bild1" : "bild2");
    if (!picture) return;
    picture->cls();
    beam::DrawStrokes(picture, BeamSketch(model, axis));
}

void Module1::DrawBeamSketchX(int16_t& status) {
    drawSketch(Axis::X, status);
}

void Module1::DrawBeamSketchY(int16_t& status) {
    drawSketch(Axis::Y, status);
}

void Module1::ClearBeamSketches() {
    form14_->Bild1->cls();
    form14_->bild2->cls();
}

// An empty dialog result leaves CurrentFile unchanged. The program returns to the application
// folder whatever was chosen.
void Module1::ChooseInputFileToOpen() {
    std::string folder;
    RecentFolders(2, folder);
    QString filter = "*.BIAX (Trägerdaten)|*.BIAX";
    const QString result = OpenFileDialog(form14_.get(), filter, "Öffnen...", QString::fromStdString(folder));
    ChangeToAppFolder();
    const QString path = DialogPath(result);
    if (path.isEmpty()) return;
    std::string chosenFolder = FolderOfPath(path).toStdString();
    if (!chosenFolder.empty()) RecentFolders(5, chosenFolder);
    CurrentFile = path.toStdString();
}

void Module1::SaveInputFileAs() {
    std::string folder;
    RecentFolders(2, folder);
    QString filter = "Trägerdaten (BIAX)|*.BIAX";
    const QString result =
        SaveFileDialog(form14_.get(), filter, "Speichern...", QString::fromStdString(folder));
    ChangeToAppFolder();
    const QString path = WithUpperExtension(DialogPath(result), kInputFileExtension);
    // A file whose name differs only in the case of its letters is the same file here.
    if (DialogPath(result).isEmpty() ||
        !ConfirmOverwrite(QString::fromStdString(ResolvePath(path.toStdString())), "Speichern...",
                          form14_.get()))
        return;
    // Only after the overwrite question is answered yes are the folder remembered and CurrentFile
    // changed, then the file written.
    std::string chosenFolder = FolderOfPath(path).toStdString();
    if (!chosenFolder.empty()) RecentFolders(5, chosenFolder);
    CurrentFile = path.toStdString();
    WriteInputFieldFile();
}

// On failure CurrentFile stays as set, and the caller gets false after the message.
bool Module1::WriteInputFieldFile() {
    if (zwilar::WriteInputFieldFile(CurrentFile, Fields())) return true;
    MsgBox("Speichern", "Datei-Zugriffsfehler", kMsgCritical, form14_.get());
    return false;
}

} // namespace kovalt::zwilar
