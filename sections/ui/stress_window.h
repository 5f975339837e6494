// The stress windows Form2 "Zugspannung", form12 "Druckspannung", form13 "Biegespannung" and
// form14 "Torsionsspannung": one class driven by the window's description. Load and section value
// in, the stress out, beside the list of allowable stresses for the chosen load case.
#pragma once

#include "sections/core/stress_kind.h"
#include "sections/core/stress_windows.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace kovalt {
class NumericEdit;
class PictureBox;
} // namespace kovalt

namespace kovalt::sektrum {

class StressWindow : public QWidget {
    Q_OBJECT
  public:
    /// A window of the kind, aligned to profileWindow's top and right edges; rows gives the profile
    /// window's result rows at the moment of a take-over, profile the profile shown.
    StressWindow(StressKind kind, QWidget* profileWindow, std::function<ProfileRows()> rows, int profile);

    StressKind kind() const { return kind_; }

    // Controls, by the window's own names; feld(2) does not exist.
    NumericEdit* feld(int i) const { return i == 3 ? result_ : fields_.at(static_cast<size_t>(i)); }
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command5 = nullptr, *Command6 = nullptr;
    QPushButton *Command3 = nullptr, *Command4 = nullptr;
    QRadioButton* Option3[3] = {};
    QLabel *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QListWidget* Liste1 = nullptr;
    PictureBox* Picture1 = nullptr;
    PictureBox* symbol = nullptr;
    QLabel *loadLabel = nullptr, *sectionLabel = nullptr, *resultLabel = nullptr;

    // Handlers.
    void Form_Activate();
    void Command3_Click();
    void Command4_Click();
    void feld_KeyDown(int index, int key);
    void takeOver(TakeOver button);
    /// Fills the list with the rows of the chosen load case.
    void inittab1();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void buildFields(double top);
    double buildTakeOvers(double top, int profile);
    void buildList(double top);
    void connectHandlers();
    void closeIfAnotherWindowOfTheProgramIsActive();
    /// Form_Load's placement: top and right edges on those of the profile window.
    void alignToProfileWindow();

    StressKind kind_;
    QPointer<QWidget> profileWindow_;
    std::function<ProfileRows()> rows_;
    std::array<NumericEdit*, 2> fields_{};
    NumericEdit* result_ = nullptr;
};

} // namespace kovalt::sektrum
