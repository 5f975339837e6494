// Form6, the pick list of elastic moduli: picking a row hands its modulus text to the window that
// opened the list and closes it; the list also closes as soon as another window of the program
// becomes active.
#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

namespace kovalt::zazidid {

class Form6 : public QDialog {
    Q_OBJECT
  public:
    /// pick receives the last 7 characters of the picked row ("210 000").
    Form6(QWidget* owner, std::function<void(const QString&)> pick);

    QLabel* Bezeichnung1 = nullptr;
    QListWidget* Liste1 = nullptr;
    QPushButton* Befehl2 = nullptr; // "Schließen"

  protected:
    bool event(QEvent* event) override;

  private:
    void Form_Activate();
    void FillElasticModulusList();
    void Liste1_Click();
    void Befehl2_Click();
    void Form_Deactivate();

    std::function<void(const QString&)> pick_;
};

} // namespace kovalt::zazidid
