// The shear-modulus list Form7: 27 materials; choosing one puts its G into the torsion window's
// shear-modulus row. A pick list: it closes as soon as another window of the program is active.
#pragma once

#include "common/ui/pick_list.h"

namespace kovalt {
class NumericEdit;
} // namespace kovalt

namespace kovalt::launcher {

class Form7 : public PickList {
    Q_OBJECT
  public:
    /// owner: the torsion window, active again after a choice; target: its row "Schubmodul G".
    Form7(QWidget* owner, NumericEdit* target);

  private:
    void takeModulus(int row);

    NumericEdit* target_;
};

} // namespace kovalt::launcher
