// What the small modal dialogs of the beam programs share (the comparison of I and f, the force
// decomposition): a fixed window without control box, modal over the whole program, that is left
// as soon as another window of the program becomes active (unloaded, unless the dialog says
// otherwise).
#pragma once

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;

namespace kovalt {
class NumericEdit;
}

namespace kovalt::beam {

class FixedModalDialog : public QDialog {
    Q_OBJECT
  public:
    /// Shows the dialog modally over every other window of the program and makes it active.
    void showModal();
    /// Closes and destroys the dialog.
    void Unload();

  protected:
    /// A dialog over owner with its client area widthTw × heightTw twips.
    FixedModalDialog(QWidget* owner, const QString& caption, double widthTw, double heightTw);

    /// Runs when the dialog is first shown and when it becomes active after another window.
    virtual void Form_Activate() {}
    /// Runs when another window of the program has become active: unloads the dialog.
    virtual void Form_Deactivate() { Unload(); }

    // Controls placed in twips (left, top, width, height).
    QLabel* addLabel(const QString& text, double left, double top, double width, double height);
    QPushButton* addButton(const QString& caption, const QString& tip, double left, double top, double width,
                           double height);

    /// The key-down handler of a pair of fields: Enter in one moves the focus to the other.
    static void EnterMovesToOtherField(const std::array<NumericEdit*, 2>& fields, int index, int key);

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    /// Escape does nothing: the dialogs are left by their own buttons.
    void reject() override;

  private:
    void deactivated();
    bool owns(const QWidget* window) const;

    bool unloading_ = false;
};

} // namespace kovalt::beam
