// The pictures of the help pages, drawn in code: the title, the green lettered headings, the
// result-page buttons, and the sketches of loads, beams and sections.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace kovalt::manovi {

/// The title of the contents page: the product name and its version on a blue ground.
QImage DrawTitlePicture(QSize size);

/// A heading drawn as green hand lettering.
QImage DrawHeadingPicture(QSize size, const QString& heading);

/// An inactive picture of a result-page button: a turning arrow, the page's digit and two words.
QImage DrawResultPageButton(QSize size, int digit, const QString& upper, const QString& lower);

// Sketches of sections and stresses.
QImage DrawLoadCases(QSize size);  ///< tension, compression, bending and torsion with formulas
QImage DrawForceSigns(QSize size); ///< signs of point loads on a section
QImage DrawResultant(QSize size);  ///< resultant deflection and support-force components

// Sketches of beams and loads.
QImage DrawGuideLoads(QSize size);      ///< a line load, supports and a point load with distances
QImage DrawLineLoadSign(QSize size);    ///< a trapezoidal line load with q1, q2, ql and d
QImage DrawLineLoadPlacing(QSize size); ///< two examples of placing a line load
QImage DrawShearSteps(QSize size);      ///< a stepped shear-force line with its changes of sign
QImage DrawTriangleExample(QSize size); ///< the worked example: a triangular load on two supports

} // namespace kovalt::manovi
