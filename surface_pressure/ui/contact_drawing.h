// The bodies of the contact sketches and case pictures, drawn at any scale with the suite's
// drawing kit: round bodies in section, plates and blocks hatched, the force in red.
#pragma once

#include "common/ui/sketch.h"

#include <QPointF>
#include <QRectF>
#include <QString>

namespace kovalt::dorna {

/// A cylinder or sphere in section, hatched; a sphere gets a light spot so that it reads as a ball.
void RoundBody(Sketch& s, const QPointF& centre, double radius, bool sphere = false);
/// A block or plate in section, hatched.
void Block(Sketch& s, const QRectF& block);
/// A cylinder seen from the side: a plain steel rectangle with its axis.
void SideView(Sketch& s, const QRectF& body);
/// The force F: a red arrow onto the point, coming from above (or from below), labelled.
void Force(Sketch& s, const QPointF& onto, double length, const QString& label = QStringLiteral("F"),
           bool fromBelow = false);
/// A radius: a blue line from the centre to the circle at the angle (degrees counter-clockwise
/// from three o'clock), labelled beyond its end.
void Radius(Sketch& s, const QPointF& centre, double radius, double degrees, const QString& label);
/// A horizontal dimension from x1 to x2 at height y with thin extension lines down (or up) to the
/// body edges at fromY.
void DimensionAcross(Sketch& s, double x1, double x2, double y, double fromY, const QString& label);
/// A vertical dimension from y1 to y2 at x with thin extension lines to the body edges at fromX;
/// the label on the side away from the body.
void DimensionDown(Sketch& s, double x, double y1, double y2, double fromX, const QString& label);

} // namespace kovalt::dorna
