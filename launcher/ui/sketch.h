// Drawing the launcher's technical pictures (tiles, case pictures, case drawings) in one style:
// outlines in black, sections hatched, loads and torques in red, dimensions in blue.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

namespace kovalt {

class Sketch {
  public:
    /// Draws into the image, cleared to the background colour.
    Sketch(QImage& image, const QColor& background);

    QPainter& painter() { return p_; }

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

    /// A line with an arrowhead at `to`.
    void arrow(const QPointF& from, const QPointF& to, const QColor& colour, double head = 6,
               double width = 1.5);
    /// A dimension: extension-free line from a to b with heads at both ends and the label beside it.
    void dimension(const QPointF& a, const QPointF& b, const QString& label, bool labelLeft = false);
    /// A torque arrow: an arc about centre (degrees counter-clockwise from three o'clock), its head
    /// at the end of the span, the label outside at the middle of the arc.
    void torque(const QPointF& centre, double rx, double ry, double startDegrees, double spanDegrees,
                const QString& label, const QColor& colour = loadColour());
    /// A centre line, dash-dot.
    void centreLine(const QPointF& a, const QPointF& b);
    /// Fills the outline with steel and hatches it at 45 degrees.
    void hatched(const QPainterPath& outline, double spacing = 5);
    /// A wall or clamping, hatched, on the given rectangle.
    void clamping(const QRectF& wall);

  private:
    QPainter p_;
};

} // namespace kovalt
