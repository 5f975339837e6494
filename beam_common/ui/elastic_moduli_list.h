// Form6, the pick list of elastic moduli of both beam programs, on the suite's pick list: picking a
// row hands its modulus text to the window that opened the list and closes it; the list also closes
// as soon as another window of the program becomes active. What the programs differ in is told by
// the options.
#pragma once

#include "common/ui/pick_list.h"

#include <functional>

namespace kovalt::beam {

struct ElasticModuliListOptions {
    /// Receives the last 7 characters of the picked row ("210 000").
    std::function<void(const QString&)> pick;
    /// The tip of "Schließen"; none when empty.
    QString closeTip;
    /// Closing unloads the list (it is loaded anew at the next opening), or only hides it.
    bool unloadOnClose = true;
};

class Form6 : public PickList {
    Q_OBJECT
  public:
    Form6(QWidget* owner, ElasticModuliListOptions options);
};

} // namespace kovalt::beam
