// A window used by keyboard alone, for the window tests: Tab from the focus onward, and the keys
// that press what has the focus. Each key goes to the widget with the focus, as under a window
// system.
#pragma once

#include <QAccessible>
#include <QApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <utility>

namespace kovalt {

/// Presses and releases a key at the widget with the focus; false when no widget has it.
inline bool pressAtFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) return false;
    QTest::keyClick(focus, key, modifiers);
    return true;
}

/// Presses a key that presses a button (Space, Return, Enter) at the focus widget; Enter comes from
/// the keypad, with its modifier, as a keyboard sends it.
inline bool pressButtonKey(int key) {
    return pressAtFocus(Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
}

/// The columns of a table of pictures pressed by key: the picture's caption, the key, the effect.
inline void addPictureKeyEffectColumns() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("effect");
}

/// Whether a screen reader finds in the widget a button with this name.
inline bool readsAsButton(QWidget* widget, const QString& name) {
    QAccessibleInterface* reader = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
    return reader && reader->role() == QAccessible::Button && reader->text(QAccessible::Name) == name;
}

/// Adds to a table of (picture, key, effect) one row for each key that presses a button, named
/// "<picture> by <key>".
inline void addRowPerButtonKey(const QString& picture, const QString& effect) {
    const std::pair<int, const char*> keys[] = {
        {Qt::Key_Space, "Space"}, {Qt::Key_Return, "Return"}, {Qt::Key_Enter, "keypad Enter"}};
    for (const auto& [key, name] : keys)
        QTest::addRow("%s by %s", qPrintable(picture), name) << picture << key << effect;
}

/// The child of window of the given type whose accessible name is name, or nullptr.
template <class Widget> Widget* childNamed(QWidget* window, const QString& name) {
    for (Widget* child : window->findChildren<Widget*>())
        if (child->accessibleName() == name) return child;
    return nullptr;
}

/// The widgets that Tab (or Backtab) gives the focus to, one press after another, from the focus
/// widget until the focus comes back to it (listed last), comes back to the first widget it
/// reached (a round without the start, listed once), stops, or a limit of presses is reached.
inline QList<QWidget*> tabRound(bool forward = true, int limit = 400) {
    QList<QWidget*> reached;
    QWidget* start = QApplication::focusWidget();
    for (int press = 0; press < limit; ++press) {
        QWidget* before = QApplication::focusWidget();
        if (!pressAtFocus(forward ? Qt::Key_Tab : Qt::Key_Backtab)) break;
        QWidget* now = QApplication::focusWidget();
        if (!now || now == before) break;
        if (!reached.isEmpty() && now == reached.first() && now != start) break;
        reached << now;
        if (now == start) break;
    }
    return reached;
}

/// Presses Tab from the focus widget until target has the focus: the number of presses, or -1 when
/// the focus comes back to where it started or to the first widget it reached, stops, or a limit
/// of presses is reached first.
inline int tabTo(const QWidget* target, int limit = 400) {
    QWidget* start = QApplication::focusWidget();
    QWidget* first = nullptr;
    for (int press = 1; press <= limit; ++press) {
        QWidget* before = QApplication::focusWidget();
        if (!pressAtFocus(Qt::Key_Tab)) return -1;
        QWidget* now = QApplication::focusWidget();
        if (now == target) return press;
        if (!now || now == before || now == start || now == first) return -1;
        if (!first) first = now;
    }
    return -1;
}

/// How a widget is named: what a screen reader says of it, else its object name, else its class.
inline QString describeWidget(QWidget* widget) {
    if (!widget) return QStringLiteral("(none)");
    if (QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(widget)) {
        const QString name = reader->text(QAccessible::Name);
        if (!name.isEmpty()) return name;
    }
    if (!widget->objectName().isEmpty()) return widget->objectName();
    return QString::fromLatin1(widget->metaObject()->className());
}

/// The names of the widgets that a round of Tab reaches, for failure messages and comparisons.
inline QStringList describeWidgets(const QList<QWidget*>& widgets) {
    QStringList names;
    for (QWidget* widget : widgets)
        names << describeWidget(widget);
    return names;
}

} // namespace kovalt
