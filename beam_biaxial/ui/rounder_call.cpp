// librundal's rounder for the results.
#include "rounder_call.h"

#include "common/ui/outside_library.h"

namespace kovalt::zwilar {

Round4 RundalRound4() {
    return [](double& value) { return CallRounder(kRundal, value, 4); };
}

} // namespace kovalt::zwilar
