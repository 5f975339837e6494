// Finds texts that a window shows cut: a line edit or label whose text is wider than its contents.
#pragma once

#include <QStringList>

class QWidget;

namespace kovalt::testing {

/// One entry per visible line edit or plain-text label of the window whose text does not fit its
/// contents (measured with the font it is drawn with), naming the widget and the widths [px].
QStringList CutTexts(const QWidget* window);

/// Fails the running QtTest, listing every cut text of the window.
void ExpectNoCutTexts(const QWidget* window);

} // namespace kovalt::testing
