// The information window Form3 "Info": what the program computes and what the stress windows do.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace kovalt {
class PictureBox;
}

namespace kovalt::sektrum {

class Form3 : public QWidget {
    Q_OBJECT
  public:
    Form3();

    PictureBox* heading = nullptr;
    QLabel* Label1 = nullptr;
    PictureBox* loadCases = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* zurueck = nullptr;

    void zurueck_Click();
};

} // namespace kovalt::sektrum
