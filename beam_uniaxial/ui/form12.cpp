// Form12: stands in for the comparison window until it joins the program.
#include "form12.h"

namespace kovalt::zazidid {

void Form12::ShowModal(QWidget*, double, const QString&) {}

} // namespace kovalt::zazidid
