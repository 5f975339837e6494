// The drawing kit of the suite: every fixed picture (launcher tiles, case pictures and drawings,
// button symbols, beam sketches) is drawn with it in one style. Outlines in black, sections steel
// and hatched, loads and torques in red, dimensions in blue; the small beam sketches keep to the
// 16-colour palette (supports light red, line loads dark blue, walls hatched dark red). Sizes are
// pixels.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <optional>

class QPainterPath;

namespace kovalt {

class Sketch {
  public:
    /// Smooth: antialiased lines and the window face, for the larger pictures. Pixel: crisp
    /// one-pixel lines and the small face, for symbols and sketches a few dozen pixels high.
    enum class Rendering { Smooth, Pixel };

    /// Draws into the image, cleared to the background colour.
    Sketch(QImage& image, const QColor& background, Rendering rendering = Rendering::Smooth);
    /// Draws with a painter that is already drawing (a picture box's image, a page); its pen, font
    /// and render hints are taken as they are.
    explicit Sketch(QPainter& painter);

    QPainter& painter() { return *p_; }

    /// A white picture of the given size, ready for a Pixel sketch.
    static QImage Canvas(QSize size);

    static QColor loadColour() { return QColor(200, 0, 0); }
    static QColor dimensionColour() { return QColor(0, 0, 170); }
    static QColor steelColour() { return QColor(190, 196, 206); }

    void setFont(double points, bool bold = false, bool italic = false);
    /// Text with its reference point at `at`, aligned by the flags (Qt::AlignCenter, ...).
    void text(const QPointF& at, const QString& text, int align = Qt::AlignCenter,
              const QColor& colour = Qt::black);
    /// Text inside a rectangle, broken into lines where needed.
    void textIn(const QRectF& box, const QString& text, int align = Qt::AlignCenter,
                const QColor& colour = Qt::black);
    /// Text with its top-left corner at (x, y).
    void textAt(int x, int y, const QString& text, const QColor& colour);

    /// A line with an arrowhead at `to`.
    void arrow(const QPointF& from, const QPointF& to, const QColor& colour, double head = 6,
               double width = 1.5);
    /// A thin arrow from tail to tip with a filled head six pixels long (load arrows of sketches).
    void pointer(QPoint tail, QPoint tip, const QColor& colour);
    /// A dimension: extension-free line from a to b with heads at both ends and the label beside it.
    void dimension(const QPointF& a, const QPointF& b, const QString& label, bool labelLeft = false);
    /// Where a horizontal dimension's label stands: centred above the line, or left of its left end.
    enum class LabelAt { Above, Left };
    /// A horizontal dimension from xRight to xLeft at height y, with end marks, heads and label.
    void dimensionAcross(int xRight, int xLeft, int y, const QString& label, const QColor& colour,
                         LabelAt at = LabelAt::Above);
    /// A torque arrow: an arc about centre (degrees counter-clockwise from three o'clock), its head
    /// at the end of the span, the label outside at the middle of the arc.
    void torque(const QPointF& centre, double rx, double ry, double startDegrees, double spanDegrees,
                const QString& label, const QColor& colour = loadColour());
    /// A centre line, dash-dot.
    void centreLine(const QPointF& a, const QPointF& b);
    /// Fills the outline with steel and hatches it at 45 degrees.
    void hatched(const QPainterPath& outline, double spacing = 5);
    /// A wall or clamping, hatched, on the given rectangle, its face on the right.
    void clamping(const QRectF& wall);

    // The beam sketches.
    /// The beam: a bar three pixels thick from x1 to x2 on the axis y.
    void beam(int x1, int x2, int y);
    /// A support triangle with its apex at (x, y) under the beam, its letter below it.
    void support(int x, int y, const QString& letter = {});
    /// A clamped end: a wall outline in black, hatched in dark red.
    void wall(const QRect& wall);
    /// A line load between xRight and xLeft on the beam at yBase, heights in pixels above it.
    void lineLoad(int xRight, int xLeft, int yBase, int heightRight, int heightLeft);
    /// The reference line of the right end of a beam, from which every distance is measured.
    void rightEndLine(int x, int top, int bottom);

  private:
    void head(QPointF tip, QPointF from, const QColor& colour);

    std::optional<QPainter> own_;
    QPainter* p_;
};

} // namespace kovalt
