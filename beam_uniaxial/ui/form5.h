// Form5, the support table: up to ten support distances A to J from the right end of the beam.
#pragma once

#include "input_table_window.h"

#include <array>

class QGroupBox;
class QPushButton;

namespace kovalt::zazidid {

class Form5 : public InputTableWindow {
    Q_OBJECT
  public:
    explicit Form5(Modul1& module);

    PictureBox* Bild1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    std::array<NumericEdit*, 10> fi{};
    QPushButton* Befehl1 = nullptr; // "Ok"
    QPushButton* Befehl2 = nullptr; // "Auflager links"
    QPushButton* Befehl3 = nullptr; // "Auflager rechts"

  protected:
    NumericEdit* firstFocus() override;
    /// Escape presses "Ok".
    void reject() override;

  private:
    void buildControls();
    void connectHandlers();
    void Befehl1_Click();
    void Befehl2_Click();
    void Befehl3_Click();
    void showAddResult(const std::vector<Notice>& notices, bool tidied);
};

} // namespace kovalt::zazidid
