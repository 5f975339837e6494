// Form12, the comparison of moment of inertia and deflection for the load case just calculated.
#pragma once

#include <QString>

class QWidget;

namespace kovalt::zazidid {

class Form12 {
  public:
    /// Shows the comparison modal over owner, starting from I [cm^4] and the maximum deflection as
    /// result page 1 shows it.
    static void ShowModal(QWidget* owner, double momentOfInertia, const QString& shownMaxDeflection);
};

} // namespace kovalt::zazidid
