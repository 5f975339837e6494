// The module: clearing the input, and the beam data file saved and loaded by the user.
#include "modul1.h"

#include "form1.h"
#include "form2.h"
#include "form4.h"
#include "form5.h"
#include "number_field.h"

#include "beam_uniaxial/core/beam_data_fields.h"

#include "common/core/app_folder.h"
#include "common/core/files.h"
#include "common/core/recent_folders.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/messages.h"
#include "common/ui/services.h"

namespace kovalt::zazidid {
namespace {

// These are the slot codes passed to RecentFolders: one reads the remembered folder, the other
// stores one.
constexpr int16_t kReadBeamDataFolder = 1, kStoreBeamDataFolder = 4;

QString rememberedFolder() {
    std::string folder;
    // RecentFolders writes the remembered folder into folder.
    RecentFolders(kReadBeamDataFolder, folder);
    return QString::fromStdString(folder);
}

void rememberFolderOf(const QString& path) {
    const QString folder = FolderOfPath(path);
    // A path without a folder part leaves the remembered folder unchanged.
    if (folder.isEmpty()) return;
    std::string line = folder.toStdString();
    RecentFolders(kStoreBeamDataFolder, line);
}

} // namespace

void Modul1::ClearAllInputs() {
    // The beam model is reset before the fields are blanked, so both start from their defaults
    // together.
    beam = BeamModule{};
    putInputTexts(BeamInputTexts{});
    // The hook is set by ResultModule; without it, only the input is cleared.
    if (clearCalculationWindows) clearCalculationWindows();
    SetTexts(form4_->Text1, OverviewTexts{});
}

bool Modul1::WriteBeamDataFile() {
    // The fields are read first, so the record holds the same values as the texts written beside
    // it.
    ReadBeamDataFields();
    return writeBeamRecord(MakeBeamDataRecord(InputTexts(), beam));
}

bool Modul1::WriteSolverBeamFile() {
    ReadBeamDataFields();
    // A scratch file: the solver reads it within the road and deletes it.
    const auto record = PlacedOnBeam(MakeBeamDataRecord(InputTexts(), beam));
    // The scratch file is written with WriteScratchBytes instead of WriteBeamData; on failure, the
    // same access-error message is shown.
    if (WriteScratchBytes(CurrentFilePath, zelkon::EncodeBeamData(record))) return true;
    ShowFileAccessError(form4_.get());
    return false;
}

bool Modul1::writeBeamRecord(const zelkon::BeamDataRecord& record) {
    // On failure, the access-error message is shown with the main window as its owner, and false
    // is returned.
    if (zelkon::WriteBeamData(CurrentFilePath, record)) return true;
    ShowFileAccessError(form4_.get());
    return false;
}

void Modul1::LoadBeamDataFile() {
    LoadedBeamInput loaded;
    // Both refusals return before ClearAllInputs, so a file that is not read leaves the current
    // input and results as they were.
    switch (LoadBeamInput(CurrentFilePath, loaded)) {
    case zelkon::BeamDataStatus::WrongVersion:
        MsgBox("Fehler: Datei-Zugriffsfehler, Dateiformat !", "Error:", kMsgOk, form4_.get());
        return;
    case zelkon::BeamDataStatus::Unreadable:
        ShowFileAccessError(form4_.get());
        return;
    case zelkon::BeamDataStatus::Ok:
        break;
    }
    // The clear comes first because it also resets beam and the result pages; the loaded texts,
    // the loaded model and an overview made from those texts then replace them.
    ClearAllInputs();
    putInputTexts(loaded.texts);
    beam = loaded.module;
    SetTexts(form4_->Text1, MakeOverview(loaded.texts));
    DrawBeamSketch();
}

void Modul1::SaveBeamDataAs() {
    QString filter = "Trägerdaten (CAL)|*.CAL";
    const QString title = "Speichern...";
    // The dialog opens in the remembered folder.
    const QString result = SaveFileDialog(form4_.get(), filter, title, rememberedFolder());
    // Back to the application folder right after the dialog, whatever the user picked.
    ChangeToAppFolder();
    const QString name = DialogPath(result);
    // An empty name means the dialog was cancelled, and nothing changes.
    if (name.isEmpty()) return;
    // SaveTarget fits the name with the ".CAL" extension.
    const QString target = SaveTarget(name, ".CAL");
    // Declining the overwrite returns before the folder and CurrentFilePath are touched.
    if (!ConfirmOverwrite(target, title, form4_.get())) return;
    rememberFolderOf(name);
    CurrentFilePath = target.toStdString();
    // The result is not checked here; on failure writeBeamRecord has already shown the error.
    WriteBeamDataFile();
}

void Modul1::OpenBeamDataFile() {
    QString filter = "*.CAL (Trägerdaten)|*.CAL";
    const QString result = OpenFileDialog(form4_.get(), filter, "Öffnen...", rememberedFolder());
    ChangeToAppFolder();
    const QString name = DialogPath(result);
    if (name.isEmpty()) return;
    rememberFolderOf(name);
    // There is no overwrite question on open; the chosen path becomes the current file before it
    // is read.
    CurrentFilePath = name.toStdString();
    LoadBeamDataFile();
}

} // namespace kovalt::zazidid
