// User input that waits in the event queue, as a click or a key press made while a handler runs:
// delivered only when the program lets pending events run.
#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

namespace kovalt::testing {

/// A left click into the middle of widget, queued.
inline void PostClick(QWidget* widget) {
    const QPointF local = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(local);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(
            widget, new QMouseEvent(type, local, global, Qt::LeftButton,
                                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                    Qt::NoModifier));
}

/// A key pressed and released on widget, queued.
inline void PostKey(QWidget* widget, Qt::Key key, const QString& text = {}) {
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QCoreApplication::postEvent(widget, new QKeyEvent(type, key, Qt::NoModifier, text));
}

/// The rows of a _data() function over the two ways of pressing a button: column "key" is false
/// for a click, true for the space bar (the button named in the tags).
inline void AddButtonPressRows(const char* button) {
    QTest::addColumn<bool>("key");
    QTest::newRow(qPrintable(QStringLiteral("click on %1").arg(button))) << false;
    QTest::newRow(qPrintable(QStringLiteral("space bar on %1").arg(button))) << true;
}

/// A press of button as the row asks, queued.
inline void PostButtonPress(QWidget* button, bool key) {
    if (key)
        PostKey(button, Qt::Key_Space, QStringLiteral(" "));
    else
        PostClick(button);
}

} // namespace kovalt::testing
