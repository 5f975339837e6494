// Small readings that the calculator window tests share: the lines of a file the window wrote, and
// which of its value rows are shown.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kovalt {

class ValueRows;

/// The lines of a text file the program wrote (a report job, a remembered folder); empty when
/// the file cannot be read.
QStringList FileLines(const QString& path);

/// The indices of the shown rows among the first count rows.
QList<int> ShownRows(const ValueRows& rows, int count);

} // namespace kovalt
