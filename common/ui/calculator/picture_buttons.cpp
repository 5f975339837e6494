// Button faces, drawn in code: one look for every calculator window.
#include "picture_buttons.h"

#include "common/ui/look.h"
#include "common/ui/picture_box.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <map>
#include <tuple>

namespace kovalt {
namespace {

void drawBevel(QPainter& p, const QRect& r) {
    QLinearGradient shade(r.topLeft(), r.bottomLeft());
    shade.setColorAt(0, QColor(236, 236, 236));
    shade.setColorAt(1, QColor(200, 200, 200));
    p.fillRect(r, shade);
    p.setPen(QBColor(15));
    p.drawLine(r.left(), r.top(), r.right() - 1, r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
    p.setPen(QBColor(8));
    p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
    p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
    p.setPen(QBColor(0));
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
}

void drawPaperSheet(QPainter& p, const QRectF& s) {
    QPainterPath sheet;
    sheet.moveTo(s.left() + 3, s.top());
    sheet.lineTo(s.right() - 6, s.top());
    sheet.lineTo(s.right() - 2, s.top() + 4);
    sheet.lineTo(s.right() - 2, s.bottom());
    sheet.lineTo(s.left() + 3, s.bottom());
    sheet.closeSubpath();
    p.setPen(QPen(QBColor(8), 1));
    p.setBrush(Qt::white);
    p.drawPath(sheet);
}

void drawCalculate(QPainter& p, const QRectF& s) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 128, 64));
    p.drawRoundedRect(s.adjusted(1, 1, -1, -1), 3, 3);
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(QPointF(s.left() + 4, s.center().y() - 2.5), QPointF(s.right() - 4, s.center().y() - 2.5));
    p.drawLine(QPointF(s.left() + 4, s.center().y() + 2.5), QPointF(s.right() - 4, s.center().y() + 2.5));
}

void drawNew(QPainter& p, const QRectF& s) {
    drawPaperSheet(p, s);
    p.setPen(QPen(QColor(220, 170, 0), 1.5));
    p.drawLine(QPointF(s.right() - 3, s.top() + 7), QPointF(s.left() + 6, s.bottom() - 2));
}

void drawPrint(QPainter& p, const QRectF& s) {
    drawPaperSheet(p, QRectF(s.left() + 3, s.top(), s.width() - 5, s.height() * 0.55));
    p.setPen(QPen(QBColor(0), 1));
    p.setBrush(QColor(90, 90, 110));
    p.drawRoundedRect(QRectF(s.left(), s.top() + s.height() * 0.4, s.width(), s.height() * 0.45), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(s.left() + 4, s.bottom() - 4, s.width() - 8, 4));
}

void drawSave(QPainter& p, const QRectF& s) {
    p.setPen(QPen(QBColor(0), 1));
    p.setBrush(QColor(40, 70, 160));
    p.drawRect(s.adjusted(1, 1, -1, -1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(s.left() + 4, s.top() + 1, s.width() - 8, s.height() * 0.4));
    p.setBrush(QColor(200, 200, 210));
    p.drawRect(QRectF(s.left() + 5, s.bottom() - s.height() * 0.35, s.width() - 10, s.height() * 0.35 - 1));
}

void drawInfo(QPainter& p, const QRectF& s) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 90, 200));
    p.drawEllipse(s.adjusted(1, 1, -1, -1));
    p.setPen(QPen(Qt::white, 2.2));
    p.drawPoint(QPointF(s.center().x(), s.top() + 5));
    p.drawLine(QPointF(s.center().x(), s.top() + 8), QPointF(s.center().x(), s.bottom() - 4));
}

void drawLeave(QPainter& p, const QRectF& s) {
    p.setPen(QPen(QBColor(8), 1));
    p.setBrush(QColor(150, 100, 50));
    p.drawRect(QRectF(s.left() + 1, s.top() + 1, s.width() * 0.5, s.height() - 2));
    p.setPen(QPen(QColor(200, 0, 0), 2));
    p.drawLine(QPointF(s.center().x() - 2, s.center().y()), QPointF(s.right() - 1, s.center().y()));
    p.drawLine(QPointF(s.right() - 5, s.center().y() - 4), QPointF(s.right() - 1, s.center().y()));
    p.drawLine(QPointF(s.right() - 5, s.center().y() + 4), QPointF(s.right() - 1, s.center().y()));
}

void drawTable(QPainter& p, const QRectF& s) {
    p.setPen(QPen(QBColor(8), 1));
    p.setBrush(Qt::white);
    p.drawRect(s.adjusted(1, 1, -1, -1));
    for (int i = 1; i < 4; ++i) {
        const double y = s.top() + 1 + i * (s.height() - 2) / 4;
        p.drawLine(QPointF(s.left() + 1, y), QPointF(s.right() - 1, y));
    }
    p.drawLine(QPointF(s.center().x() + 2, s.top() + 1), QPointF(s.center().x() + 2, s.bottom() - 1));
}

void drawSymbol(QPainter& p, ButtonSymbol symbol, const QRectF& s) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    switch (symbol) {
    case ButtonSymbol::Calculate:
        drawCalculate(p, s);
        break;
    case ButtonSymbol::New:
        drawNew(p, s);
        break;
    case ButtonSymbol::Print:
        drawPrint(p, s);
        break;
    case ButtonSymbol::Save:
        drawSave(p, s);
        break;
    case ButtonSymbol::Info:
        drawInfo(p, s);
        break;
    case ButtonSymbol::Leave:
        drawLeave(p, s);
        break;
    case ButtonSymbol::Table:
        drawTable(p, s);
        break;
    case ButtonSymbol::None:
        break;
    }
    p.restore();
}

// The bold caption font, made smaller where a word or the broken caption would not fit, never below
// the smallest text size.
QFont captionFont(const QString& caption, const QRect& area) {
    for (double points = 8.25;; points -= 0.25) {
        const QFont font = SuiteFont("MS Sans Serif", points, true);
        const QFontMetrics metrics(font);
        bool fits =
            metrics.boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap, caption).height() <= area.height();
        for (const QString& word : caption.split(' '))
            fits = fits && metrics.horizontalAdvance(word) <= area.width();
        if (fits || font.pixelSize() <= kSmallestTextPixels) return font;
    }
}

// The face: bevel, the symbol (if any) in its area, the caption right of it.
QImage drawFace(QSize size, const QString& caption, const QRectF& symbolArea, const SymbolPainter& symbol) {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    const QRect all(QPoint(0, 0), size);
    drawBevel(p, all);
    int textLeft = 6;
    if (symbol) {
        p.save();
        symbol(p, symbolArea);
        p.restore();
        textLeft = qRound(symbolArea.right()) + 4;
    }
    const QRect textArea(textLeft, 2, size.width() - textLeft - 4, size.height() - 4);
    p.setFont(captionFont(caption, textArea));
    p.setPen(QBColor(0));
    p.drawText(textArea, Qt::AlignCenter | Qt::TextWordWrap, caption);
    return image;
}

// The face with one of the suite's symbols.
QImage suiteSymbolFace(QSize size, const QString& caption, ButtonSymbol symbol) {
    const int side = qMin(16, size.height() - 8);
    const QRectF area(6, (size.height() - side) / 2.0, side, side);
    if (symbol == ButtonSymbol::None) return drawFace(size, caption, area, nullptr);
    return drawFace(size, caption, area,
                    [symbol](QPainter& p, const QRectF& s) { drawSymbol(p, symbol, s); });
}

} // namespace

QImage DrawButtonFace(QSize size, const QString& caption, ButtonSymbol symbol) {
    // A face depends on nothing else: drawn once a program run, then shared by every button like it.
    using Key = std::tuple<int, int, QString, ButtonSymbol>;
    static std::map<Key, QImage> drawn;
    const Key key{size.width(), size.height(), caption, symbol};
    if (const auto known = drawn.find(key); known != drawn.end()) return known->second;
    return drawn[key] = suiteSymbolFace(size, caption, symbol);
}

QImage DrawButtonFace(QSize size, const QString& caption, int symbolWidth, const SymbolPainter& symbol) {
    return drawFace(size, caption, QRectF(6, 4, symbolWidth, size.height() - 8), symbol);
}

PictureBox* MakePictureButton(QWidget* parent, const QString& caption, ButtonSymbol symbol, double left,
                              double top, double width, double height) {
    auto* button = new PictureBox(parent);
    button->setGeometry(TwRect(left, top, width, height));
    button->setPicture(DrawButtonFace(button->size(), caption, symbol));
    button->setButton(caption);
    return button;
}

} // namespace kovalt
