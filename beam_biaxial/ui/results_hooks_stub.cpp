// Stand-in for the results side until it is built: the road ends with form14 hidden and no
// results window, the page-5 report, its RTF dialog and the two small windows do nothing.
#include "results_hooks.h"

#include "form14.h"
#include "module1.h"

namespace kovalt::zwilar {

void ShowForm1(Module1& module) {
    module.form14().show();
}

void WriteReportPage5Input(Module1&) {}

void ChooseRtfTarget(Module1&, int16_t) {}

void ShowForm3(Module1&) {}

void ShowForm6(Module1&) {}

} // namespace kovalt::zwilar
