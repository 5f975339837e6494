// zazidid's input table window.
#include "input_table_window.h"

#include "form4.h"
#include "modul1.h"
#include "number_field.h"

#include "common/ui/messages.h"
#include "common/ui/numeric_edit.h"

#include <QLineEdit>

namespace kovalt::zazidid {

// The main window Form4 is passed to the beam layer's table window as its owner.
InputTableWindow::InputTableWindow(Modul1& module, const QString& caption, double leftTw, double topTw,
                                   double widthTw, double heightTw)
    : beam::InputTableWindow(&module.form4(), caption, leftTw, topTw, widthTw, heightTw), module_(module) {}

void InputTableWindow::setFields(const std::vector<NumericEdit*>& fields, int rowStep) {
    // The base class takes the fields and their navigation first; then every field gets the number
    // check, with this window as the context, so the checks end when the window is destroyed.
    beam::InputTableWindow::setFields(fields, rowStep);
    for (NumericEdit* field : fields)
        CheckFieldAfterInput(field, this);
}

void InputTableWindow::showNotices(const std::vector<Notice>& notices) {
    for (const Notice& n : notices)
        ShowNotice(n, this);
}

// Field i goes into Text1[overviewOffset + i], so the overview must hold at least overviewOffset +
// fields().size() entries.
void InputTableWindow::acceptTable(int overviewOffset) {
    Form4& main = module_.form4();
    for (size_t i = 0; i < fields().size(); ++i)
        main.Text1[overviewOffset + i]->setText(fields()[i]->text());
    main.setEnabled(true);
    // The sketch is redrawn after the copy; DrawBeamSketch reads the main window's fields again.
    module_.DrawBeamSketch();
    leaveToMainWindow();
}

} // namespace kovalt::zazidid
