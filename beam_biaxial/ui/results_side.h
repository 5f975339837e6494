// The results side of a Module1: the results module bound to its model, its main window and its
// sketches, and the two small windows of the main window as they stand (for the windows' tests and
// anyone who needs to find them).
#pragma once

#include "results_module.h"

#include <QPointer>

namespace kovalt::beam {
class Form6;
}

namespace kovalt::zwilar {

class Form3;
class Module1;

/// Made at the first use of the results side and kept by its Module1; the small windows are each
/// loaded at their first opening and kept (they are children of form14).
struct ResultsSide {
    explicit ResultsSide(Module1& m);
    ResultsModule results;
    QPointer<Form3> form3;
    QPointer<beam::Form6> form6;
    /// The components of the last decomposition [N], 0 when none.
    double DecomposedFx = 0, DecomposedFy = 0;
};

/// The force decomposition once it was opened (it is kept hidden afterwards); nullptr before.
Form3* LoadedForm3(Module1& module);

/// The list of elastic moduli once it was opened; nullptr before.
beam::Form6* LoadedForm6(Module1& module);

} // namespace kovalt::zwilar
