// A run of pravel.
#include "report_run.h"
#include "page_painter.h"
#include "report_pictures.h"

#include "common/core/files.h"
#include "common/ui/messages.h"
#include "common/ui/services.h"
#include "outside/pravel/core/page_layout.h"
#include "outside/pravel/core/report_job.h"
#include "outside/pravel/core/rtf_writer.h"

namespace kovalt::pravel {

namespace failure {
QString noJob() {
    return QStringLiteral("Kein Druckauftrag vorhanden (Datei \"rtfdat.dt\" fehlt) !");
}
QString noEnd() {
    return QStringLiteral("Der Druckauftrag ist unvollständig (Zeile \"end\" fehlt) !");
}
QString faultyJob() {
    return QStringLiteral("Der Druckauftrag ist fehlerhaft !");
}
QString badTarget(const QString& target) {
    return QStringLiteral("Ungültige Zieldatei \"%1\" (erwartet wird eine RTF-Datei) !").arg(target);
}
QString unknownTemplate(const QString& name) {
    return QStringLiteral("Seitenvorlage \"%1\" nicht gefunden !").arg(name);
}
QString faultyTemplate(const QString& name, int line, const QString& detail) {
    return QStringLiteral("Seitenvorlage \"%1\" ist fehlerhaft (Zeile %2: %3) !")
        .arg(name)
        .arg(line)
        .arg(detail);
}
QString missingPicture(const QString& name) {
    return QStringLiteral("Bild \"%1\" fehlt oder ist nicht lesbar !").arg(name);
}
QString unwritableTarget(const QString& target) {
    return QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden !").arg(target);
}
QString noPrinter() {
    return QStringLiteral("Drucker nicht betriebsbereit. Drucken nicht möglich !");
}
} // namespace failure

namespace {

// fail shows the text as a critical box titled "Fehler" and returns false, so every failing step
// can end with return fail(...) in one expression.
bool fail(const QString& text) {
    MsgBox(text, QStringLiteral("Fehler"), kMsgCritical);
    return false;
}

QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

// An unreadable job file gives noJob. Each JobProblem then has its own message, and the template
// name or target from the reading goes into it. job is assigned only when there is no problem, so
// it stays untouched on every failure.
bool readJob(ReportJob& job) {
    std::vector<uint8_t> bytes;
    if (!ReadBytes(AppFile(kJobFileName), bytes)) return fail(failure::noJob());
    const JobReading reading =
        ParseReportJob(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    switch (reading.problem) {
    case JobProblem::None:
        break;
    case JobProblem::NoEnd:
        return fail(failure::noEnd());
    case JobProblem::BadMode:
        return fail(failure::faultyJob());
    case JobProblem::BadTemplate:
        return fail(failure::unknownTemplate(fromUtf8(reading.job.templateName)));
    case JobProblem::BadTarget:
        return fail(failure::badTarget(fromUtf8(reading.job.target)));
    }
    job = reading.job;
    return true;
}

// A missing file and an unreadable one give the same unknownTemplate message. A parse error shows
// as a nonzero errorLine, whose line number and detail text go into faultyTemplate.
bool readTemplate(const std::string& name, PageTemplate& page) {
    std::vector<uint8_t> bytes;
    const std::string path = AppFile(name);
    if (!FileExists(path) || !ReadBytes(path, bytes)) return fail(failure::unknownTemplate(fromUtf8(name)));
    TemplateReading reading =
        ParsePageTemplate(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (reading.errorLine != 0)
        return fail(failure::faultyTemplate(fromUtf8(name), reading.errorLine, fromUtf8(reading.error)));
    // The parsed page is moved out, since the reading is not used after this.
    page = std::move(reading.page);
    return true;
}

bool writeRtf(const ReportJob& job, const Page& page, const std::map<int, QImage>& images) {
    const std::string rtf = WriteRtf(page, EmbedPictures(images));
    // The user's file may exist in another case of letters; it is the one to replace.
    const std::string path = ResolvePath(job.target);
    if (!WriteBytesAtomic(path, std::vector<uint8_t>(rtf.begin(), rtf.end())))
        return fail(failure::unwritableTarget(fromUtf8(job.target)));
    return true;
}

// The print job is named "KOVALT - " plus the template name. The callback paints the page with the
// pictures already loaded.
bool printPage(const ReportJob& job, const Page& page, const std::map<int, QImage>& images) {
    const QString jobName = QStringLiteral("KOVALT - ") + fromUtf8(job.templateName);
    const bool printed = services().printPage(jobName, [&](QPainter& painter, QPagedPaintDevice& device) {
        PaintPage(painter, device, page, images);
    });
    // fail is reached only when printing did not happen, so its message is the only extra step.
    return printed || fail(failure::noPrinter());
}

} // namespace

// Steps run in order: job, template, layout, pictures, then output. Each one stops the run at its
// first failure, and every false return has already shown its message through fail.
bool RunReportJob() {
    ReportJob job;
    PageTemplate pageTemplate;
    if (!readJob(job) || !readTemplate(job.templateName, pageTemplate)) return false;
    const Page page = LayOutPage(pageTemplate, job.values);
    std::map<int, QImage> images;
    QString missing;
    // The picture numbers come from the laid-out page, so layout must come before loading.
    if (!LoadReportPictures(PicturesOf(page), images, missing)) return fail(failure::missingPicture(missing));
    // job.print chooses one output: the printed page or the RTF file, never both.
    return job.print ? printPage(job, page, images) : writeRtf(job, page, images);
}

} // namespace kovalt::pravel
