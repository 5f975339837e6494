// Form2, the line-load table: up to nine trapezoidal loads, each q1 at its right edge, q2 at its
// left edge, its length ql and the distance d of its right edge from the right end of the beam.
#pragma once

#include "input_table_window.h"

#include <array>

class QPushButton;

namespace kovalt::zazidid {

class Form2 : public InputTableWindow {
    Q_OBJECT
  public:
    explicit Form2(Modul1& module);

    PictureBox* Bild1 = nullptr;
    std::array<NumericEdit*, 36> q{};
    QPushButton* okb = nullptr; // "Ok"

  protected:
    NumericEdit* firstFocus() override;
    /// This table has no cancel button: Escape does nothing.
    void reject() override {}

  private:
    void buildControls();
    void connectHandlers();
    void okb_Click();
};

} // namespace kovalt::zazidid
