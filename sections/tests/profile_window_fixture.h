// One profile window running in a program folder of its own (with the rounding library), its
// message boxes, dialogs and starts answered by fake services.
#pragma once

#include "common/testing/window_fixture.h"
#include "sections/ui/form1.h"

namespace kovalt::sektrum {

struct ProfileWindowFixture : WindowFixture<Form1> {
    ProfileWindowFixture() : WindowFixture("librundal.so") {}
};

} // namespace kovalt::sektrum
