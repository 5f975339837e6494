// Form6, the pick list of elastic moduli of both beam programs: picking a row hands its modulus
// text to the window that opened the list and closes it; the list also closes as soon as another
// window of the program becomes active. What the programs differ in is told by the options.
#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

namespace kovalt::beam {

struct ElasticModuliListOptions {
    /// Receives the last 7 characters of the picked row ("210 000").
    std::function<void(const QString&)> pick;
    /// The tip of "Schließen"; none when empty.
    QString closeTip;
    /// Closing unloads the list (it is loaded anew at the next opening), or only hides it.
    bool unloadOnClose = true;
};

class Form6 : public QDialog {
    Q_OBJECT
  public:
    Form6(QWidget* owner, ElasticModuliListOptions options);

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
    void leave();

    ElasticModuliListOptions options_;
};

} // namespace kovalt::beam
