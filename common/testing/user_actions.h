// Input given as a user gives it, for the window tests: typing over a field's text, clicking a
// picture button, and clicking into another window of the program.
#pragma once

#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>
#include <memory>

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

/// Another window of the program, shown and made active as when the user clicks into it. It is
/// modal over the whole program, so that it takes the activation from a modal dialog too; it goes
/// when the returned object ends.
inline std::unique_ptr<QWidget> activateAnotherWindow() {
    auto other = std::make_unique<QWidget>();
    other->setWindowModality(Qt::ApplicationModal);
    other->show();
    other->activateWindow();
    return other;
}

} // namespace kovalt
