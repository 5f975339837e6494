// The help pictures drawn with the suite's drawing kit (common/ui/sketch.h): its colours, lettering
// and shapes, taken at the coordinates in fractions of a pixel that the help sketches compute.
#pragma once

#include "common/ui/sketch.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QString>

namespace kovalt::manovi::sketch {

inline const QColor kInk(0, 0, 0);
inline const QColor kLoad = kovalt::Sketch::loadColour();         ///< forces and moments
inline const QColor kMeasure = kovalt::Sketch::dimensionColour(); ///< dimension lines
inline const QColor kMark(255, 0, 0);                             ///< what a sketch points out
inline const QColor kLineLoad(0, 0, 128);                         ///< line loads, as in the beam sketches
inline const QColor kLoadFill(215, 220, 245);

/// While one lives, the sketches are drawn with scale device pixels to each pixel of their size:
/// the same drawing, as sharp as a printer shows it.
class SketchResolution {
  public:
    explicit SketchResolution(double scale);
    ~SketchResolution();
    SketchResolution(const SketchResolution&) = delete;
    SketchResolution& operator=(const SketchResolution&) = delete;

    /// The device pixels to a pixel of the sketches drawn now (1 on the screen).
    static double current();

  private:
    double outer_;
};

/// A picture of the given size drawn with the suite's kit, at the current resolution.
class Sketch {
  public:
    explicit Sketch(QSize size, QColor ground = Qt::white);
    QPainter& painter() { return kit_.painter(); }
    QImage finish();

  private:
    QImage image_;
    kovalt::Sketch kit_;
};

/// The lettering of the sketches at the given size [pt].
QFont LetterFont(double points = 7, bool bold = false, bool italic = false);

/// A text centred on (or, with align, aligned at) the point.
void Letter(QPainter& p, QPointF at, const QString& text, Qt::Alignment align = Qt::AlignCenter,
            QColor color = kInk, double points = 7);

/// An arrow from → to with its head at to.
void Arrow(QPainter& p, QPointF from, QPointF to, QColor color = kLoad, double width = 1.3);

/// A beam drawn as a flat bar from x1 to x2 with its axis at y.
void Beam(QPainter& p, double x1, double x2, double y);

/// A support triangle below the beam at x (beam axis at y), with its letter underneath.
void Support(QPainter& p, double x, double y, const QString& name);

/// A dimension line between x1 and x2 at height y with the text above it.
void Dimension(QPainter& p, double x1, double x2, double y, const QString& text);

/// A line load above the beam (y = top of the beam) from x1 to x2, heights h1 at x1 and h2 at x2
/// [pixels], with arrows down onto the beam.
void LineLoad(QPainter& p, double x1, double x2, double y, double h1, double h2);

/// A small red circle that marks a reference point.
void MarkPoint(QPainter& p, QPointF at);

} // namespace kovalt::manovi::sketch
