// The five picture buttons of the help frame's toolbar and the frame's icon, drawn in code. The
// words exist only in the pictures (and as the buttons' accessible names).
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

namespace kovalt::manovi {

enum class ToolbarButton { Contents, Back, Forward, Print, Close };

/// The word drawn on the button: "Inhalt", "Seite zurück", "Seite vor", "Drucken", "Schließen".
QString ToolbarCaption(ToolbarButton button);

/// The button's picture at the given size in pixels.
QImage DrawToolbarFace(QSize size, ToolbarButton button);

/// The frame's icon: a help book.
QIcon HelpFrameIcon();

} // namespace kovalt::manovi
