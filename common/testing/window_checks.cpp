// Readings shared by the calculator window tests.
#include "window_checks.h"

#include "common/core/files.h"
#include "common/ui/calculator/value_rows.h"

#include <string>
#include <vector>

namespace kovalt {

QStringList FileLines(const QString& path) {
    std::vector<std::string> lines;
    ReadTextLines(path.toStdString(), lines);
    QStringList out;
    for (const auto& line : lines)
        out << QString::fromStdString(line);
    return out;
}

QList<int> ShownRows(const ValueRows& rows, int count) {
    QList<int> shown;
    for (int i = 0; i < count; ++i)
        if (rows.isShown(i)) shown << i;
    return shown;
}

} // namespace kovalt
