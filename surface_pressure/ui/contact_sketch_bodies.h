// The drawings of the single contact cases inside their sketch (below the title, above the notes).
// letters are the force and the dimensions in row order, as the row captions name them.
#pragma once

#include "common/ui/sketch.h"

#include <QStringList>

namespace kovalt::dorna {

void DrawCylinderOnCylinder(Sketch& s, const QStringList& letters);
void DrawSphereOnSphere(Sketch& s, const QStringList& letters);
void DrawCylinderOnPlane(Sketch& s, const QStringList& letters);
void DrawSphereOnPlane(Sketch& s, const QStringList& letters);
void DrawThread(Sketch& s, const QStringList& letters);
void DrawJournal(Sketch& s, const QStringList& letters);
void DrawPrismGuide(Sketch& s, const QStringList& letters);
void DrawPinOrRivet(Sketch& s, const QStringList& letters);

} // namespace kovalt::dorna
