// The thread lists Form7 "Metrisches ISO-Gewinde" and form8 "Metrisches ISO-Trapezgewinde": pick
// lists of the thread tables whose pick writes P, d2 and H1 into the thread case of the pressure
// window.
#pragma once

#include "surface_pressure/core/thread_pick.h"

namespace kovalt {
class PickList;
}

namespace kovalt::dorna {

class Form1;

/// Opens the list of the kind (not yet shown); it closes and deletes itself when left.
PickList* OpenThreadList(Form1& pressureWindow, ThreadKind kind);

} // namespace kovalt::dorna
