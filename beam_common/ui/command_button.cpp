// The push buttons of the beam programs' windows.
#include "command_button.h"

#include <QPushButton>

namespace kovalt::beam {

QPushButton* MakeCommandButton(QWidget* parent, const QString& caption, const QString& tip,
                               const QRect& place) {
    auto* button = new QPushButton(caption, parent);
    button->setToolTip(tip);
    button->setGeometry(place);
    button->setAutoDefault(false);
    return button;
}

} // namespace kovalt::beam
