// Form1, the point-load table: up to 14 forces F with their distances d from the right end.
#pragma once

#include "input_table_window.h"

#include <array>

class QPushButton;

namespace kovalt::zazidid {

class Form1 : public InputTableWindow {
    Q_OBJECT
  public:
    explicit Form1(Modul1& module);

    PictureBox* Bild1 = nullptr;
    std::array<NumericEdit*, 28> f{};
    QPushButton* zerleg = nullptr; // "Kraft zerlegen"
    QPushButton* okb = nullptr;    // "Ok"

  protected:
    /// Escape presses "Ok".
    void reject() override;

  private:
    void buildControls();
    void connectHandlers();
    void okb_Click();
    void zerleg_Click();
};

} // namespace kovalt::zazidid
