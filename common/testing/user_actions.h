// Input given as a user gives it, for the window tests: typing over a field's text and clicking a
// picture button.
#pragma once

#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>

namespace kovalt {

/// Replaces a field's text as the user would: focus, select all, type.
inline void typeInto(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    if (!text.isEmpty()) QTest::keyClicks(field, text);
}

/// Clicks a picture button as the user does.
inline void clickPicture(QWidget* picture) {
    QTest::mouseClick(picture, Qt::LeftButton);
}

} // namespace kovalt
