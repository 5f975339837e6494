// Form3 of both beam programs, "Einzelkraft zerlegen": the force F and its angle α, the sketch,
// the two components Fx and Fy, and the routines behind its buttons. Each program places the
// controls, names the value of π, the message for F = 0, how a component is written, and adds its
// own buttons.
#pragma once

#include "fixed_modal_dialog.h"

#include <QRect>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QLineEdit;

namespace kovalt {
class NumericEdit;
class PictureBox;
} // namespace kovalt

namespace kovalt::beam {

/// Where the shared controls stand [twips] and what a program computes with.
struct DecompositionSetup {
    double widthTw, heightTw; ///< client area
    QRect headingTw;          ///< Bezeichnung1
    double frameTopTw;        ///< the frame round the results, from x = 75 to 2775
    double frameBottomTw;     ///<
    double fyTopTw, fxTopTw;  ///< the rows of fyt and fxt
    int typedLengthLimit;     ///< of the two fields; 0 for none
    double pi;                ///< π as the program has always written it
    QString zeroForceMessage; ///< shown under "Abbruch" when F reads 0
    /// A component as its caption and the hand-over write it; empty when it cannot be written
    /// (after the program's own message).
    std::function<QString(double value, QWidget* owner)> componentText;
    double* DecomposedFx = nullptr; ///< [N], rounded; kept after the window is gone
    double* DecomposedFy = nullptr; ///< [N], rounded
};

class DecompositionWindow : public FixedModalDialog {
    Q_OBJECT
  public:
    QLabel* Bezeichnung1 = nullptr;
    QLabel* Bezeichnung2 = nullptr;   // "F:"
    std::array<NumericEdit*, 2> fi{}; // F [N], α [degrees]
    QLabel* Bezeichnung3 = nullptr;
    QLabel* Bezeichnung4 = nullptr; // "α:"
    QLabel* Bezeichnung5 = nullptr;
    PictureBox* Bild1 = nullptr;
    QLabel* fyt = nullptr;
    QLabel* Bezeichnung6 = nullptr;
    QLabel* fxt = nullptr;
    QLabel* Bezeichnung7 = nullptr;

    /// 1 only while "Berechnen" redraws the sketch: then it shows the axes without the example.
    int16_t DrawingComputedForce = 0;

  protected:
    DecompositionWindow(QWidget* owner, DecompositionSetup setup);

    /// "Berechnen": F and α from the fields, both components rounded to 4 places and shown, the
    /// computed force drawn. Nothing changes when F reads 0 or the rounding library is missing.
    void CalculateComponents();
    /// A hand-over: value into the first of fields that reads 0; the messages when value is 0
    /// (zeroMessage) or no field is free.
    void HandOverComponent(double value, const QString& zeroMessage, const std::vector<QLineEdit*>& fields);
    /// Captions "Fx:.." and "Fy:..", both fields empty, both components 0, the full sketch.
    void ClearComponents();

    void paintEvent(QPaintEvent* event) override;

    DecompositionSetup setup_;
};

} // namespace kovalt::beam
