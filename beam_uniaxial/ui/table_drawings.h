// The fixed explanatory drawings of zazidid's input windows: what the fields of each table mean,
// drawn in code into the window's picture.
#pragma once

namespace kovalt {
class PictureBox;
}

namespace kovalt::zazidid {

/// Support table: a beam on supports A, B and C with their distances from the right end.
void DrawSupportTablePicture(PictureBox* picture);

/// Point-load table: a beam on two supports with a downward force F at distance d, and a clamped
/// beam with an upward force -F.
void DrawPointLoadTablePicture(PictureBox* picture);

/// Line-load table: a trapezoidal load from q2 on its left to q1 on its right edge, its length ql
/// and the distance d of its right edge from the right end.
void DrawLineLoadTablePicture(PictureBox* picture);

/// The main window's overview: a beam on supports A and B with a trapezoidal load, the distances
/// dA, dB, d, ql and the evaluation points dx1, dx2, all measured from the right end.
void DrawOverviewPicture(PictureBox* picture);

} // namespace kovalt::zazidid
