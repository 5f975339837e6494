// Palette and font mapping.
#include "look.h"

#include <array>

namespace kovalt {

QColor QBColor(int index) {
    static const std::array<QRgb, 16> palette = {
        qRgb(0, 0, 0),       qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
        qRgb(128, 0, 0),     qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),
        qRgb(255, 0, 0),     qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255)};
    return QColor(palette[static_cast<size_t>(index & 15)]);
}

QFont SuiteFont(const QString& designedFamily, double points, bool bold, bool italic) {
    const QString name = designedFamily.toLower();
    QString family = "DejaVu Sans";
    if (name.contains("courier") || name.contains("fixedsys"))
        family = "DejaVu Sans Mono";
    else if (name.contains("times"))
        family = "DejaVu Serif";
    QFont font(family);
    font.setPixelSize(qMax(1, qRound(points * 96.0 / 72.0)));
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::NoAntialias);
    // No ligatures: a printed "fi" or "fl" stays two letters, so the sheet is searchable as
    // written. Spacing other than 100 % turns them off; this one moves no letter by a pixel.
    font.setLetterSpacing(QFont::PercentageSpacing, 100.001);
    return font;
}

QFont DefaultFont() {
    return SuiteFont("MS Sans Serif", 8.0);
}

} // namespace kovalt
