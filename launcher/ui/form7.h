// The shear-modulus list Form7: 27 materials; choosing one puts its G into the torsion window's
// shear-modulus row. A pick list: it closes as soon as another window of the program is active.
#pragma once

#include <QWidget>

class QListWidget;
class QPushButton;
class QWindow;

namespace kovalt {

class NumericEdit;

class Form7 : public QWidget {
    Q_OBJECT
  public:
    /// owner: the torsion window, active again after a choice; target: its row "Schubmodul G".
    Form7(QWidget* owner, NumericEdit* target);

    QListWidget* Liste1 = nullptr;
    QPushButton* Befehl2 = nullptr;

    void Form_Activate();
    void FillShearModulusList();
    void Liste1_Click();
    void Befehl2_Click();

  private:
    void connectHandlers();
    void Form_Deactivate(QWindow* nowActive);
    void leave();

    QWidget* owner_;
    NumericEdit* target_;
};

} // namespace kovalt
