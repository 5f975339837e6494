// Placing windows as the design fixes them, in twips.
#pragma once

class QWidget;

namespace kovalt {

/// Moves the window to half the difference between the screen and width × height twips.
void CentreOn(QWidget* window, double widthTwips, double heightTwips);

/// Centres the window horizontally on width twips and puts its top at the screen's top.
void CentreAtTop(QWidget* window, double widthTwips);

/// Gives the window's client area a fixed size in twips.
void SetFixedClientSize(QWidget* window, double widthTwips, double heightTwips);

} // namespace kovalt
