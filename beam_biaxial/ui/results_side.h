// The small windows of the results side as they stand for a Module1 (for the windows' tests and
// anyone who needs to find them).
#pragma once

namespace kovalt::beam {
class Form6;
}

namespace kovalt::zwilar {

class Form3;
class Module1;

/// The force decomposition once it was opened (it is kept hidden afterwards); nullptr before.
Form3* LoadedForm3(Module1& module);

/// The list of elastic moduli once it was opened; nullptr before.
beam::Form6* LoadedForm6(Module1& module);

} // namespace kovalt::zwilar
