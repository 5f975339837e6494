// The widest values the programs show, and the filling of a window's value boxes with them, for the
// whole-text tests of every window.
#pragma once

#include "common/ui/numeric_edit.h"
#include "common/ui/whole_text.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTest>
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

/// The value boxes of the window: every shown line edit that keeps its value whole.
inline QList<QLineEdit*> ValueBoxes(QWidget* window) {
    QList<QLineEdit*> boxes;
    for (QLineEdit* box : window->findChildren<QLineEdit*>())
        if (box->isVisibleTo(window) && FitterOf(box)) boxes << box;
    return boxes;
}

/// Puts the text into every value box as the program does (a result, a loaded file, a take-over).
inline void SetEveryBox(QWidget* window, const QString& text) {
    for (QLineEdit* box : ValueBoxes(window))
        box->setText(text);
}

/// Types the text into every value box the user can type into; a box takes as much of it as its
/// length limit lets through.
inline void TypeIntoEveryBox(QWidget* window, const QString& text) {
    for (QLineEdit* box : ValueBoxes(window)) {
        if (!box->isEnabled() || box->isReadOnly()) continue;
        box->clear();
        QTest::keyClicks(box, text);
    }
}

/// The value boxes whose text is not what was set, or, in a box the user typed into, not what was
/// typed as far as the box's length limit lets it through; each named with its text.
inline QStringList BoxesNotHolding(QWidget* window, const QString& set, const QString& typed = QString()) {
    QStringList changed;
    for (QLineEdit* box : ValueBoxes(window)) {
        QString expected = set;
        if (box->isModified()) {
            const auto* numeric = qobject_cast<const NumericEdit*>(box);
            expected =
                numeric && numeric->typedLengthLimit() > 0 ? typed.left(numeric->typedLengthLimit()) : typed;
        }
        if (box->text() != expected)
            changed << QStringLiteral("%1 \"%2\"").arg(box->accessibleName(), box->text());
    }
    return changed;
}

/// How many value boxes and labels of the window draw their value in the given form.
inline int ValuesShownAs(const QWidget* window, ShownForm form) {
    int count = 0;
    for (const QWidget* widget : window->findChildren<const QWidget*>()) {
        const WholeTextFitter* fitter = FitterOf(widget);
        const auto* edit = qobject_cast<const QLineEdit*>(widget);
        if (fitter && widget->isVisibleTo(window) && !(edit && edit->hasFocus()) &&
            fitter->shownForm() == form)
            ++count;
    }
    return count;
}

} // namespace kovalt::testing
