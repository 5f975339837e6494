// The pick list of the suite: a small window of fixed rows in the fixed-width face. A row is picked
// by a click, by the arrow keys (which select) or by Enter on the current row; picking hands the row
// to the owner and closes the list, and so does "Schließen". The list also closes as soon as another
// window of the program becomes active, and fills itself afresh at every activation.
#pragma once

#include <QDialog>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <functional>
#include <optional>

class QLabel;
class QListWidget;
class QPushButton;
class QWindow;

namespace kovalt {

/// Where the parts of a pick list sit and what they say (twips, in the list's client area).
struct PickListLayout {
    QString title;
    QString accessibleName; ///< the list's name as a screen reader says it
    QSizeF client;
    QRectF list;
    QRectF closeButton;
    QString closeToolTip;
    QString heading; ///< the label above the list; empty: none
    QRectF headingRect;
    /// Where the window opens, from the screen's top-left corner; none: where the platform puts it.
    std::optional<QPointF> screenPosition;
    bool boldFont = false; ///< the window's own font (the list keeps the fixed-width face)
};

class PickList : public QDialog {
    Q_OBJECT
  public:
    /// row: 0-based position of the picked row; text: that row as shown.
    using PickHandler = std::function<void(int row, const QString& text)>;

    /// owner: the window that opened the list and becomes active again when it closes.
    PickList(QWidget* owner, const PickListLayout& layout, QStringList rows, PickHandler onPick);

    QLabel* Bezeichnung1 = nullptr; ///< the heading, when the layout has one
    QListWidget* Liste1 = nullptr;
    QPushButton* Befehl2 = nullptr; ///< "Schließen"

    void Form_Activate();
    void Liste1_Click();
    void Befehl2_Click();

  private:
    void connectHandlers();
    void pick(int row);
    void Form_Deactivate(QWindow* nowActive);
    void leave();
    void showWholeRows();

    QWidget* owner_;
    QStringList rows_;
    PickHandler onPick_;
    bool picked_ = false;
    int designedListHeight_ = 0; // [px]
};

} // namespace kovalt
