// Report hand-over to pravel.
#include "report.h"
#include "file_dialogs.h"
#include "messages.h"
#include "program_start.h"
#include "services.h"

#include "common/core/app_folder.h"
#include "common/core/files.h"
#include "common/core/number_form.h"
#include "common/core/recent_folders.h"
#include "common/core/strings.h"

namespace kovalt {
namespace {

// Each value must take exactly one line of the job file, so CR and LF each become a space:
// "a\r\nb" becomes "a  b".
std::string oneLine(const QString& value) {
    QString line = value;
    line.replace('\r', ' ').replace('\n', ' ');
    return line.toStdString();
}

bool holdsLineBreak(const QString& text) {
    return text.contains('\r') || text.contains('\n');
}

} // namespace

// Shared mode: 1 for an RTF file, 0 for printing. SaveRtfReport and PrintReportPage set it just
// before they call their writer, and WriteReportJobFile reads it.
int16_t& ReportMode() {
    static int16_t mode = 0;
    return mode;
}

bool WriteReportJobFile(const QString& templateName, QString& target, const QStringList& values,
                        QWidget* owner) {
    const bool rtf = ReportMode() == 1;
    // A target that would split the job's lines is refused like a cancelled dialog.
    if (rtf && holdsLineBreak(target)) return false;
    // When printing there is no file target, so "x" is written, and it is also handed back through
    // the caller's string.
    if (!rtf) target = "x";
    std::vector<std::string> lines;
    // Job layout, one item per line: "0" for RTF or "1" for print, the template, the target, each
    // value, then "end".
    lines.push_back(rtf ? "0" : "1");
    lines.push_back(oneLine(templateName));
    lines.push_back(oneLine(target));
    for (const QString& value : values)
        lines.push_back(oneLine(value));
    lines.push_back("end");

    const bool written = WriteTextLinesAtomic(AppFile(kReportJobFile), lines);
    // A failed write and a failed start of pravel end alike: the file-access error is shown and
    // false is returned.
    if (!written || !StartProgram("pravel.exe")) {
        ShowFileAccessError(owner);
        return false;
    }
    return true;
}

QString TemplateName(const QString& prefix, int number) {
    // Every space that Str puts into the number is removed before ".rf" is added.
    return prefix + QString::fromStdString(RemoveChar(Str(number), " ")) + ".rf";
}

void SaveRtfReport(QWidget* owner, const PageWriter& writer) {
    std::string folder;
    RecentFolders(0, folder);
    QString filter = "RTF-Format (RTF)|*.RTF";
    const QString title = "Textseite speichern";
    const QString result = SaveFileDialog(owner, filter, title, QString::fromStdString(folder));
    // The program folder is made current again before any early return, whatever the dialog gave
    // back.
    ChangeToAppFolder();
    const QString name = DialogPath(result);
    // A cancelled dialog gives an empty name. A name with a line break would split the job's
    // lines, so it is refused the same way.
    if (name.isEmpty() || holdsLineBreak(name)) return;
    QString target = WithUpperExtension(name, ".RTF");
    // pravel replaces a file that differs only in the case of its letters; ask about that one too.
    if (!ConfirmOverwrite(SaveTarget(name, ".RTF"), title, owner)) return;
    const QString chosenFolder = FolderOfPath(name);
    if (!chosenFolder.isEmpty()) {
        std::string line = chosenFolder.toStdString();
        RecentFolders(3, line);
    }
    ReportMode() = 1;
    writer(target);
}

void PrintReportPage(QWidget* owner, const QString& prompt, const PageWriter& writer) {
    // "N" means the user said no, so nothing is printed.
    if (AskYesNo("Drucken", prompt, owner) == "N") return;
    ReportMode() = 0;
    QString target;
    writer(target);
}

} // namespace kovalt
