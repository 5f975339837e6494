// Finds texts that a window does not show whole and legible: a line edit or label whose text is
// wider than its contents, any text drawn below the smallest text size, a caption shrunk below its
// window's face to fit, captions that touch or overlap each other, and a value drawn shortened
// without its whole text as tooltip and accessible description.
#pragma once

#include <QStringList>

class QWidget;

namespace kovalt::testing {

/// One entry per fault of the visible widgets of the window, naming the widget, its text and the
/// sizes [px]: a text that does not fit its contents (measured with the font it is drawn with, as
/// it is drawn), a text below kSmallestTextPixels, a caption in a smaller or narrower cut of its
/// parent's font that it would not fit without, two captions whose texts touch or overlap, a
/// caption covered by a box or button, and a shortened value whose tooltip or accessible
/// description is not its whole text. A text the user typed that is too long for its box even at
/// the smallest size is no fault when the box shows its start before the mark " …" and describes
/// the whole text.
QStringList CutTexts(const QWidget* window);

/// Fails the running QtTest, listing every fault of the window.
void ExpectNoCutTexts(const QWidget* window);

/// The pixel size of the smallest text that the visible widgets of the window draw.
int SmallestTextPixels(const QWidget* window);

} // namespace kovalt::testing
