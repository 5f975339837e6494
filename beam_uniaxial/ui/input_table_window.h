// What the three input tables of zazidid add to the beam programs' table window: the number check
// on key release, the notices of a press, and the accept step that copies the table into the main
// window's overview.
#pragma once

#include "modul1.h"
#include "number_field.h"

#include "beam_common/ui/input_table_window.h"
#include "beam_uniaxial/core/table_notice.h"

#include <vector>

namespace kovalt::zazidid {

class InputTableWindow : public beam::InputTableWindow {
    Q_OBJECT
  protected:
    /// A table window with its client area at (leftTw, topTw) on the screen, widthTw × heightTw.
    InputTableWindow(Modul1& module, const QString& caption, double leftTw, double topTw, double widthTw,
                     double heightTw);

    /// The table's fields in index order; the arrow keys step rowStep fields.
    void setFields(const std::vector<NumericEdit*>& fields, int rowStep);

    /// One press of "Ok": okPress tidies and checks the texts of fields against the beam length
    /// (fresh from the main window); the tidied texts go back into the fields, the notices are
    /// shown, and a clean press ends in the accept step.
    template <typename Fields, typename OkPress>
    void pressOk(const Fields& fields, OkPress okPress, int overviewOffset) {
        module_.ReadBeamDataFields();
        auto texts = TextsOf(fields);
        const TableOkResult result = okPress(texts, module_.beam.BeamLength);
        SetTexts(fields, texts);
        showNotices(result.notices);
        if (result.accept) acceptTable(overviewOffset);
    }

    /// Shows the message boxes of one press in order.
    void showNotices(const std::vector<Notice>& notices);
    /// The end of a clean "Ok": the fields into the overview from overviewOffset on, the main
    /// window enabled again, the sketch redrawn, the table hidden.
    void acceptTable(int overviewOffset);

    Modul1& module_;
};

} // namespace kovalt::zazidid
