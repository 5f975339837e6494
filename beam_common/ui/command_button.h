// The push buttons of the beam programs' windows.
#pragma once

#include <QRect>
#include <QString>

class QPushButton;
class QWidget;

namespace kovalt::beam {

/// A push button at its place with its tool tip. Enter moves between the fields of these windows,
/// so it never presses a button as well.
QPushButton* MakeCommandButton(QWidget* parent, const QString& caption, const QString& tip,
                               const QRect& place);

} // namespace kovalt::beam
