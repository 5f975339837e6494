// A menu bar whose entries wrap onto as many lines as the window's width needs, so that every
// entry stays visible (a standard menu bar would hide the rest behind an extension arrow). Its
// entries are flat buttons; F10, or Alt pressed and released alone, moves the keyboard into the
// bar, the arrow keys move along it, Enter or Space chooses and Escape goes back.
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class QToolButton;

namespace kovalt::converter {

class QuantityMenuBar : public QWidget {
    Q_OBJECT
  public:
    explicit QuantityMenuBar(QWidget* parent = nullptr);

    /// Appends an entry; its object name is the control's name, its text the caption.
    QToolButton* addEntry(const QString& controlName, const QString& caption);
    const QList<QToolButton*>& entries() const { return entries_; }

    /// Height of the bar at the given width [pixels]: all lines of entries.
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }
    QSize sizeHint() const override;
    /// The number of lines at the bar's present width.
    int lineCount() const;

    /// Gives the keyboard to the bar (its first entry); Escape returns it to where it was.
    void enterWithKeyboard();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    /// Places the entries for the width; returns the height they take.
    int arrange(int width, bool move) const;
    int lineHeight() const;
    bool entryKey(QToolButton* entry, int key);
    bool windowKey(QObject* watched, QEvent* event);
    void leaveKeyboard();

    QList<QToolButton*> entries_;
    QPointer<QWidget> returnFocus_;
    bool altAlone_ = false;
};

} // namespace kovalt::converter
