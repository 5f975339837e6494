// Form1's drawing: the moment and deflection curves, and the read-out with its cursor line drawn
// with an exclusive-or pen, so that drawing it again at the same place erases it.
#include "form1.h"

#include "results_module.h"
#include "rounder_call.h"

#include "common/ui/look.h"
#include "common/ui/picture_box.h"

#include <QLineEdit>
#include <QScrollBar>

namespace kovalt::zwilar {
namespace {

// Lines come first, each in its own colour. Texts follow in colour 0 at their positions, and the
// points of the curve go last, in one call, so they lie on top.
void drawInto(PictureBox* picture, const CurveDrawing& drawing) {
    picture->cls();
    for (const CurveLine& l : drawing.lines)
        picture->line(l.x1, l.y1, l.x2, l.y2, QBColor(l.colour));
    picture->setForeColor(QBColor(0));
    for (const CurveText& t : drawing.texts) {
        picture->setCurrent(t.x, t.y);
        picture->printText(QString::fromStdString(t.text));
    }
    std::vector<QPointF> points;
    points.reserve(drawing.points.size());
    for (const CurvePoint& p : drawing.points)
        points.emplace_back(p.x, p.y);
    picture->psets(points, QBColor(kCurveColour));
}

} // namespace

// Each curve picture is rebuilt from a copy of the current model and the module's curves, rounded
// by RundalRound4.
void Form1::drawCurve(PictureBox* picture, CurvePicture which) {
    const ResultModel model = module_.model();
    drawInto(picture,
             DrawCurvePicture(which, module_.curves, model.axes(), model.BeamLength, RundalRound4()));
}

void Form1::biegesimulationy() {
    drawCurve(mby, CurvePicture::Mby);
}

void Form1::biegesimulationx() {
    drawCurve(mbx, CurvePicture::Mbx);
}

void Form1::dbiegesimulationy() {
    drawCurve(fy, CurvePicture::Fy);
}

void Form1::dbiegesimulationx() {
    drawCurve(fx, CurvePicture::Fx);
}

void Form1::dbiegesimulationr() {
    drawCurve(fr, CurvePicture::Fr);
}

// With mode 1 the old cursor is treated as gone, so drawCursorLine will not xor it a second time,
// which would bring it back. If ReadOutAt fails, the cells, the cursor and CursorX are left as
// they were.
void Form1::changer(int16_t& mode) {
    if (mode == 1) CursorDrawn = 0;
    const ResultModel model = module_.model();
    const auto view = module_.ResultView == 1 ? ResultViewKind::Deflections : ResultViewKind::Moments;
    ReadOut out;
    if (!ReadOutAt(HScroll1->value(), view, module_.curves, model.axes(), model.BeamLength, RundalRound4(),
                   out))
        return;
    Lagerkraft[12]->setText(QString::fromStdString(out.position));
    Lagerkraft[14]->setText(QString::fromStdString(out.cell14));
    Lagerkraft[13]->setText(QString::fromStdString(out.cell13));
    if (view == ResultViewKind::Deflections) Lagerkraft[15]->setText(QString::fromStdString(out.cell15));
    // This must come before CursorX is updated, because drawCursorLine needs the old position to
    // erase the old line.
    drawCursorLine(out.cursorX);
    CursorX = out.cursorX;
    CursorDrawn = 1;
}

// The new line is drawn with the xor pen and the old one is drawn again to erase it. When x equals
// CursorX the two strokes cancel, and the line stays visible.
void Form1::drawCursorLine(double x) {
    // Shown or hidden, every picture carries the cursor, so that a change of view finds it there.
    for (PictureBox* picture : {mby, mbx, fx, fy, fr, Bild1, bild2}) {
        // The line runs from -10 down to 250 in the sketch pictures and to 130 in the curve
        // pictures, in each picture's own units.
        const double bottom = (picture == Bild1 || picture == bild2) ? 250 : 130;
        picture->setDrawMode(PictureBox::DrawMode::XorPen);
        picture->line(x, -10, x, bottom, QBColor(kCursorColour));
        if (CursorDrawn == 1) picture->line(CursorX, -10, CursorX, bottom, QBColor(kCursorColour));
        picture->setDrawMode(PictureBox::DrawMode::CopyPen);
    }
}

} // namespace kovalt::zwilar
