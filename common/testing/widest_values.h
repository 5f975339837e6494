// The widest values the programs show, for the whole-text tests of every window.
#pragma once

#include <QApplication>
#include <QString>
#include <QWidget>

namespace kovalt::testing {

/// The widest forms of Str: the exponent form and 15 significant digits, both with a sign.
inline const QString kWidestResult = QStringLiteral("-1.23456789012345E+19");
inline const QString kWidestDigits = QStringLiteral("-123456789012345");
/// The widest text a user types into a box of 14 characters.
inline const QString kWidestTyped = QStringLiteral("-1.2345678E+19");
/// 15 typed digits (the most a box of zwilar takes) and 20 (pasted, or typed where no limit holds).
inline const QString kWidestTypedDigits15 = QStringLiteral("123456789012345");
inline const QString kWidestTypedDigits20 = QStringLiteral("12345678901234567890");

/// Takes the focus from the box that has it, so that every box shows its value as when the user
/// has left it.
inline void DropFocus() {
    if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
}

} // namespace kovalt::testing
