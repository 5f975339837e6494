// The four report pages of zazidid: the pictures of the page as "temp1.bmp" onwards, then the job
// for pravel with the page's values as the window shows them.
#include "result_module.h"

#include "form10.h"
#include "form13.h"
#include "form15.h"
#include "form4.h"
#include "modul1.h"

#include "beam_uniaxial/core/result_page_values.h"

#include "common/ui/messages.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/picture_box.h"
#include "common/ui/program_start.h"
#include "common/ui/report.h"
#include "common/ui/services.h"

#include <QLabel>
#include <QLineEdit>
#include <vector>

namespace kovalt::zazidid {
namespace {

// This is the question shown before a page is printed.
constexpr const char* kPrintPrompt = "Aktive Seite auf Drucker ausgeben ?";

struct PageContent {
    // The order of the pictures sets the numbers of their files, starting at temp1.bmp.
    std::vector<PictureBox*> pictures; // saved as temp1.bmp, temp2.bmp, ...
    QStringList values;
};

// The label texts are added in the order the container holds them.
template <typename Labels> void append(QStringList& values, const Labels& labels) {
    for (const auto* label : labels)
        values << label->text();
}

PageContent inputPage(const Form4& f) {
    PageContent page{{f.Bild1}, {}};
    for (int field : {kFieldL, kFieldI, kFieldE})
        page.values << f.fi[field]->text();
    append(page.values, f.Text1);
    return page;
}

PageContent shearDeflectionPage(const Form10& f, bool deflectionShown) {
    // The third picture depends on deflectionShown: f.biege when it is set, f.pic3 otherwise.
    PageContent page{{f.Bild1, f.quer, deflectionShown ? f.biege : f.pic3}, {}};
    append(page.values, f.erg);
    append(page.values, f.fe);
    append(page.values, f.we);
    return page;
}

PageContent momentsPage(const Form13& f) {
    PageContent page{{f.bild1, f.biege}, {}};
    append(page.values, f.fe);
    append(page.values, f.we);
    append(page.values, f.lg);
    return page;
}

PageContent maximaPage(const Form15& f, bool deflectionShown) {
    // The fourth picture depends on deflectionShown: f.biege2 when it is set, f.Pic4 otherwise.
    PageContent page{{f.Bild1, f.quer, f.biege, deflectionShown ? f.biege2 : f.Pic4}, {}};
    append(page.values, f.fq);
    return page;
}

} // namespace

void ResultModule::WriteReportPageMoments() {
    // Moments is report page 3.
    writeReportPage(ReportPage::Moments);
}

QWidget* ResultModule::ownerOf(ReportPage page) const {
    // The input page always has the main window as its owner; a result page returns its QPointer,
    // which is null while that page is not loaded.
    switch (page) {
    case ReportPage::Input:
        return &module_.form4();
    case ReportPage::ShearDeflection:
        return form10_;
    case ReportPage::Moments:
        return form13_;
    case ReportPage::Maxima:
        return form15_;
    }
    return nullptr;
}

void ResultModule::writeReportPage(ReportPage page) {
    QWidget* owner = ownerOf(page);
    if (!owner) return; // a result page reports only while it is loaded
    // The pages show a deflection by E·I; the report takes the same picture the page shows.
    const bool deflectionShown = DeflectionShown(module_.beam);
    PageContent content;
    switch (page) {
    case ReportPage::Input:
        content = inputPage(module_.form4());
        break;
    case ReportPage::ShearDeflection:
        content = shearDeflectionPage(*form10_, deflectionShown);
        break;
    case ReportPage::Moments:
        content = momentsPage(*form13_);
        break;
    case ReportPage::Maxima:
        content = maximaPage(*form15_, deflectionShown);
        break;
    }
    // Picture n is saved as temp(n+1).bmp; the first failed save shows the access error and stops
    // before any job file is written.
    for (size_t n = 0; n < content.pictures.size(); ++n) {
        if (content.pictures[n]->saveBmp(AppFilePath(QString("temp%1.bmp").arg(n + 1)))) continue;
        ShowFileAccessError(owner);
        return;
    }
    // target starts as CurrentFilePath and is passed as a modifiable QString; whatever it holds
    // after the call becomes CurrentFilePath.
    QString target = QString::fromStdString(module_.CurrentFilePath);
    // The template name is made from "seite" and the page's number, 1 to 4.
    WriteReportJobFile(TemplateName("seite", static_cast<int>(page)), target, content.values, owner);
    module_.CurrentFilePath = target.toStdString();
}

void ResultModule::ExportReportPageRtf(ReportPage page) {
    QWidget* owner = ownerOf(page);
    if (!owner) return;
    // The callback sets CurrentFilePath to the chosen target before it runs the writer, because
    // writeReportPage reads its target from there.
    SaveRtfReport(owner, [this, page](QString& target) {
        module_.CurrentFilePath = target.toStdString();
        writeReportPage(page);
    });
}

void ResultModule::PrintReportPage(ReportPage page, QWidget* owner) {
    kovalt::PrintReportPage(owner, kPrintPrompt, [this, page](QString&) { writeReportPage(page); });
    // owner may be null; the focus goes back only when an owner was given.
    if (owner) owner->activateWindow();
}

} // namespace kovalt::zazidid
