// The pictures of the result diagrams ("quer", "biege", "biege2" and the pictures that stand in for
// a deflection diagram): their look and scale, finding them on a page by name, and drawing a
// diagram into them.
#pragma once

#include "beam_uniaxial/core/result_diagrams.h"

#include <QString>
#include <vector>

class QWidget;

namespace kovalt {
class PictureBox;
}

namespace kovalt::zazidid {

/// The notice where no deflection can be drawn.
inline constexpr const char* kNoDeflectionNotice = "Berechnung auf Durchbiegung nicht möglich -> E*I=0";

/// Gives a picture the look of a diagram: 7125 × 1695 twips at (leftTw, topTw), sunken border,
/// white, Times New Roman bold 8.25 pt, diagram units with (-20, 0) at the top-left corner.
void SetUpDiagramPicture(PictureBox* picture, double leftTw, double topTw);

/// The units of the diagrams on a picture: (-20, 0) at the top-left corner of its drawing area.
void SetDiagramScale(PictureBox* picture);

/// The picture box of window whose name equals name ignoring case; nullptr when there is none.
PictureBox* FindPicture(QWidget* window, const QString& name);

/// Draws the diagram into the picture as it stands (nothing is cleared).
void DrawDiagram(PictureBox* picture, const std::vector<DiagramItem>& items);

/// A diagram picture that shows the notice in place of the deflection diagram, for the report of a
/// beam without E·I.
void DrawNoDeflectionNotice(PictureBox* picture);

} // namespace kovalt::zazidid
