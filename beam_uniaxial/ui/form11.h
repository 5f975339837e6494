// Form11, the please-wait window shown while the solver runs.
#pragma once

#include <QWidget>

namespace kovalt::zazidid {

class Form11 : public QWidget {
    Q_OBJECT
  public:
    Form11();
};

} // namespace kovalt::zazidid
