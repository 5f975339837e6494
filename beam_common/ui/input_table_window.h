// What the input tables of the beam programs share: the modal display over the disabled main
// window, the painted frame, the key navigation over their fields and the fixed drawing.
#pragma once

#include <QDialog>
#include <vector>

namespace kovalt {
class NumericEdit;
class PictureBox;
} // namespace kovalt

namespace kovalt::beam {

class InputTableWindow : public QDialog {
    Q_OBJECT
  public:
    /// Shows the table modally over the main window.
    void showModal();

  protected:
    /// A table window over mainWindow with its client area at (leftTw, topTw) on the screen,
    /// widthTw × heightTw.
    InputTableWindow(QWidget* mainWindow, const QString& caption, double leftTw, double topTw, double widthTw,
                     double heightTw);

    /// The table's fields in index order; the arrow keys step rowStep fields.
    void setFields(const std::vector<NumericEdit*>& fields, int rowStep);
    const std::vector<NumericEdit*>& fields() const { return fields_; }
    /// The field that gets the focus whenever the table is shown (none by default).
    virtual NumericEdit* firstFocus() { return nullptr; }
    /// The fixed drawing of the table, 1 pixel = 1 unit.
    PictureBox* makeDrawing(double leftTw, double topTw, double widthTw, double heightTw);
    /// Hides the table and gives the main window back.
    void leaveToMainWindow();
    /// Escape and the window's close leave to the main window unless a table says otherwise.
    void reject() override;

    void showEvent(QShowEvent* event) override;
    /// However the table is hidden, the main window is given back.
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    /// Input that reaches the table or its controls while it is closed is dropped.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* mainWindow_;
    std::vector<NumericEdit*> fields_;
    bool inputWatched_ = false;
};

} // namespace kovalt::beam
