// The one place that maps the designed look onto this platform: twips, the 16-colour palette,
// and the fonts of the design.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

namespace kovalt {

inline constexpr double kTwipsPerPixel = 15.0;

/// The smallest pixel size of any text a window draws (6 pt at 96 dots per inch): a value shrunk to
/// fit its box, a picture button's caption. Below it digits and letters cannot be told apart.
inline constexpr int kSmallestTextPixels = 8;

/// Twips → pixels.
inline int Tw(double twips) {
    return static_cast<int>(twips / kTwipsPerPixel + (twips >= 0 ? 0.5 : -0.5));
}

/// A rectangle given in twips (left, top, width, height) in pixels.
inline QRect TwRect(double left, double top, double width, double height) {
    return QRect(Tw(left), Tw(top), Tw(width), Tw(height));
}

/// Colour 0 (black) … 15 (white) of the 16-colour palette.
QColor QBColor(int index);

/// A font of the design on this platform: "MS Sans Serif" → DejaVu Sans, "Small Fonts" → DejaVu
/// Sans, "Courier New" and "Fixedsys" → DejaVu Sans Mono, "Times New Roman" → DejaVu Serif. Sizes
/// are points at 96 dots per inch, so that text keeps its designed size in pixels.
QFont SuiteFont(const QString& designedFamily, double points = 8.25, bool bold = false, bool italic = false);

/// The default font of windows and controls ("MS Sans Serif" 8 pt).
QFont DefaultFont();

} // namespace kovalt
