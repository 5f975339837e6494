// Helpers of pravel's window-side tests: jobs and pictures in a program folder, and the text that
// an RTF or PDF file shows, read back by Debian's unrtf and pdftotext.
#pragma once

#include <QString>
#include <QStringList>

namespace kovalt::pravel::check {

/// The sample value n of a page: unique on the page, with the leading blank of the number form.
QString SampleValue(int n);

/// Writes "rtfdat.dt" (CR LF) into the folder: mode, template, target, values, "end".
void WriteJob(const QString& folder, const QString& mode, const QString& templateName, const QString& target,
              const QStringList& values);

/// Writes "temp<n>.bmp" (a small drawing) into the folder.
void WriteBmp(const QString& folder, int n, int width = 475, int height = 113);

/// The lines of text of an RTF file as unrtf reads it, blanks run together.
QStringList RtfTextLines(const QString& rtfPath);

/// The text of a PDF file as pdftotext reads it, blanks run together.
QString PdfText(const QString& pdfPath);

/// The number of pictures in a PDF file (pdfimages).
int PdfImageCount(const QString& pdfPath);

/// The pictures of a PDF file as pdfimages lists them, one row of fields each: page num type width
/// height color comp bpc enc interp object ID x-ppi y-ppi size ratio.
QList<QStringList> PdfImageRows(const QString& pdfPath);

/// Whether the value stands on one of the lines with `before` right before it and `after` right
/// after it (either may be empty: not checked). Blanks are compared run together.
bool StandsBeside(const QStringList& lines, const QString& value, const QString& before, const QString& after,
                  QString* why);

/// The bytes of a file as text (Latin-1: RTF is ASCII).
QString FileText(const QString& path);

} // namespace kovalt::pravel::check
