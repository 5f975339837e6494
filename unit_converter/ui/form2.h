// The info window Form2: how a conversion is started, with a sample row that cannot be used.
// It opens at the main window's top-left corner and closes by "Ok" or as soon as another window
// of the program becomes active.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QWindow;

namespace kovalt::converter {

class Form2 : public QWidget {
    Q_OBJECT
  public:
    /// main: the converter window, whose corner it takes.
    explicit Form2(QWidget* main);

    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Command2 = nullptr;

    /// Whether it has been the active window since it opened: only then can it lose the focus.
    bool wasActive() const { return wasActive_; }

    void Form_Load();
    void Command2_Click();

  private:
    void connectHandlers();
    void Form_LostFocus(QWindow* nowActive);

    QWidget* main_;
    bool wasActive_ = false;
};

} // namespace kovalt::converter
