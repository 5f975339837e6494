// Form11: a small window whose caption says that the calculation runs.
#include "form11.h"

#include "common/ui/window_placement.h"

namespace kovalt::zazidid {

Form11::Form11() {
    setWindowTitle("Bitte warten - Berechnung läuft....");
    SetFixedSizeWindowFlags(this, Qt::Window, false);
    // It tells, it takes nothing: the main window keeps the activation while it is shown.
    setAttribute(Qt::WA_ShowWithoutActivating);
    SetFixedClientSize(this, 4800, 300);
    CentreOn(this, 4800, 600);
}

} // namespace kovalt::zazidid
