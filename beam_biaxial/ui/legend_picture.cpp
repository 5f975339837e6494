// The legend of the results window, drawn in code in the style of the window's pictures.
#include "legend_picture.h"

#include "common/ui/look.h"
#include "common/ui/picture_box.h"

#include <QPainter>

namespace kovalt::zwilar {
namespace {

// One legend line: the symbol in colour 1, then "= " and its meaning in colour 0.
struct LegendRow {
    const char* symbol;
    const char* meaning;
};

constexpr LegendRow kRows[] = {
    {"F(A,B..)", "Lagerkräfte"},
    {"Mb", "Biegemomente"},
    {"f", "Durchbiegung"},
    {"d", "Abstand vom rechten Trägerende"},
    {"Index y", "Werte bezogen auf die x-Achse (wie in Mby)"},
    {"Index x", "Werte bezogen auf die y-Achse (wie in Mbx)"},
};

} // namespace

// The picture's height is split into six equal rows by integer division, so any remainder stays
// empty at the bottom. Meanings start 64 pixels after the symbol and keep 8 pixels clear of the
// right edge. The loop count of 6 must match the number of entries in kRows.
void DrawLegend(PictureBox* picture) {
    QImage image(picture->size(), QImage::Format_RGB32);
    image.fill(picture->palette().color(QPalette::Window));
    QPainter p(&image);
    QFont font = SuiteFont("Small Fonts", 6.75);
    p.setFont(font);
    const int rowHeight = image.height() / 6;
    const int symbolWidth = 64;
    for (int r = 0; r < 6; ++r) {
        const int y = r * rowHeight;
        p.setPen(QBColor(1));
        p.drawText(QRect(4, y, symbolWidth, rowHeight), Qt::AlignLeft | Qt::AlignVCenter, kRows[r].symbol);
        p.setPen(QBColor(0));
        p.drawText(QRect(4 + symbolWidth, y, image.width() - symbolWidth - 8, rowHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, QString("= ") + kRows[r].meaning);
    }
    p.end();
    picture->setPicture(image);
}

} // namespace kovalt::zwilar
