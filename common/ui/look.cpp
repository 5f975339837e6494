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
    // No ligatures. pravel prints its pages and manovi its help pages with this font; a "fi", "fl"
    // or "ff" joined into one glyph goes into a PDF as a ligature character, and a search for the
    // word as written ("Auflagerkraft") would not find it. Qt joins letters only in a font without
    // letter spacing: any spacing set, 100 % included, turns the joining off. Qt keeps the spacing
    // in steps of 1/64 %, so 100.001 % is exactly 100 % and adds nothing between letters: on screen
    // as on paper, text without such pairs stands pixel for pixel where it would without it, and
    // the pairs show as the two letters the sheet prints.
    font.setLetterSpacing(QFont::PercentageSpacing, 100.001);
    return font;
}

QFont DefaultFont() {
    return SuiteFont("MS Sans Serif", 8.0);
}

} // namespace kovalt
