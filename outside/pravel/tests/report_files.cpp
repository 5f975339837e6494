// Test helpers around report files.
#include "report_files.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTextDocument>

namespace kovalt::pravel::check {
namespace {

// Waits at most 60 s and returns only standard output, as UTF-8. The exit code and standard error
// are ignored, so a missing or failing tool shows up only as missing text.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// No-break spaces become plain blanks first, so simplified() collapses them with the other blanks
// into single ones and trims the ends.
QString together(QString text) {
    return text.replace(QChar::Nbsp, ' ').simplified();
}

} // namespace

// n = 1 gives " 7001.5"; each n of a page gives a different value.
QString SampleValue(int n) {
    return QStringLiteral(" %1.5").arg(7000 + n);
}

// Every line ends in CR LF, the last one too. If the file can't be opened, nothing is written and
// nothing is reported.
void WriteJob(const QString& folder, const QString& mode, const QString& templateName, const QString& target,
              const QStringList& values) {
    QStringList lines = {mode, templateName, target};
    lines += values;
    lines << "end";
    QFile file(folder + "rtfdat.dt");
    if (file.open(QIODevice::WriteOnly)) file.write((lines.join("\r\n") + "\r\n").toUtf8());
}

void WriteBmp(const QString& folder, int n, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::darkBlue, 2));
    painter.drawRect(1, 1, width - 3, height - 3);
    painter.drawLine(10, height / 2, width - 10, height / 2);
    painter.drawText(QRect(0, 0, width, height / 2), Qt::AlignCenter, QStringLiteral("Bild %1").arg(n));
    painter.end();
    image.save(folder + QStringLiteral("temp%1.bmp").arg(n), "BMP");
}

QStringList RtfTextLines(const QString& rtfPath) {
    QTextDocument document;
    // unrtf gives HTML without pictures, and QTextDocument reduces it to plain text. Each line
    // becomes one collapsed entry, and empty lines stay as empty strings.
    document.setHtml(run("unrtf", {"--nopict", "--html", rtfPath}));
    QStringList lines;
    for (const QString& line : document.toPlainText().split('\n'))
        lines << together(line);
    return lines;
}

QString PdfText(const QString& pdfPath) {
    // Collapsing turns pdftotext's line breaks into blanks, so captions and values are searched in
    // one line.
    return together(run("pdftotext", {pdfPath, "-"}));
}

int PdfImageCount(const QString& pdfPath) {
    return static_cast<int>(PdfImageRows(pdfPath).size());
}

QList<QStringList> PdfImageRows(const QString& pdfPath) {
    // With no output there are no rows, so the count is 0.
    const QStringList lines = run("pdfimages", {"-list", pdfPath}).split('\n', Qt::SkipEmptyParts);
    QList<QStringList> rows;
    for (const QString& line : lines.mid(2)) // two heading lines
        rows << line.simplified().split(' ');
    return rows;
}

bool StandsBeside(const QStringList& lines, const QString& value, const QString& before, const QString& after,
                  QString* why) {
    const QString v = together(value), b = together(before), a = together(after);
    // Only the first line holding the value as a whole blank-delimited word is judged. A mismatch
    // there returns false with that line in why, and later lines are not tried. For "Länge L:
    // 7001.5 [mm]" and " 7001.5", left is "Länge L:" and right is "[mm]".
    for (const QString& line : lines) {
        const QRegularExpression word("(^| )" + QRegularExpression::escape(v) + "( |$)");
        const QRegularExpressionMatch match = word.match(line);
        if (!match.hasMatch()) continue;
        const QString left = line.left(match.capturedStart(0)).trimmed();
        const QString right = line.mid(match.capturedEnd(0)).trimmed();
        const bool beforeOk = b.isEmpty() || left == b || left.endsWith(" " + b);
        const bool afterOk = a.isEmpty() || right == a || right.startsWith(a + " ");
        if (beforeOk && afterOk) return true;
        *why = QStringLiteral("line \"%1\"").arg(line);
        return false;
    }
    *why = QStringLiteral("value \"%1\" on no line").arg(v);
    return false;
}

QString FileText(const QString& path) {
    QFile file(path);
    // Latin-1 maps each byte to one character; an unreadable file gives an empty string.
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

} // namespace kovalt::pravel::check
