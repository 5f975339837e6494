// Placing windows as the design fixes them, in twips.
#pragma once

#include <Qt>

class QWidget;

namespace kovalt {

/// Moves the window to half the difference between the screen and width × height twips.
void CentreOn(QWidget* window, double widthTwips, double heightTwips);

/// Centres the window horizontally on width twips and puts its top at the screen's top.
void CentreAtTop(QWidget* window, double widthTwips);

/// The title bar of a window of fixed size: title, system menu, minimise (top-level windows only)
/// and close, never a maximise button that would do nothing; a window without a control box shows
/// its title alone. type is Qt::Window or Qt::Dialog.
void SetFixedSizeWindowFlags(QWidget* window, Qt::WindowType type, bool controlBox = true);

/// Gives the window's client area a fixed size in twips.
void SetFixedClientSize(QWidget* window, double widthTwips, double heightTwips);

} // namespace kovalt
