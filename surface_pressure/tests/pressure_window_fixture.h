// One pressure window running in a program folder of its own (with the rounding library), its
// message boxes, dialogs and starts answered by fake services.
#pragma once

#include "common/testing/window_fixture.h"
#include "surface_pressure/ui/form1.h"

namespace kovalt::dorna {

struct PressureWindowFixture : WindowFixture<Form1> {
    PressureWindowFixture() : WindowFixture("librundal.so") {}
};

} // namespace kovalt::dorna
