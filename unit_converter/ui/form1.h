// The converter window Form1 "Vuduzezod, Größen": the quantity menu, five unit rows (a unit
// button ein(i) and a text box inp(i)), the title and picture of the quantity, "Info", "Löschen"
// and "Beenden".
#pragma once

#include "unit_converter/core/converter_state.h"

#include <QPointer>
#include <QWidget>
#include <array>

class QLabel;
class QPushButton;
class QToolButton;

namespace kovalt {
class NumericEdit;
class PictureBox;
} // namespace kovalt

namespace kovalt::converter {

class Form2;
class QuantityMenuBar;

class Form1 : public QWidget {
    Q_OBJECT
  public:
    explicit Form1(QWidget* parent = nullptr);

    std::array<QPushButton*, kUnitRows> ein{};
    std::array<NumericEdit*, kUnitRows> inp{};
    QLabel* Label1 = nullptr;
    PictureBox* Picture1 = nullptr;
    QPushButton *Command1 = nullptr, *Command3 = nullptr, *Command2 = nullptr;
    QuantityMenuBar* menuBar = nullptr;

    /// The menu entry of a control name ("long", "AR", ... "msp").
    QToolButton* menuEntry(const QString& control) const;
    /// The module state (chosen quantity, its rows, captions and title).
    const ConverterState& state() const { return state_; }
    /// The info window while it is open.
    Form2* infoWindow() const;

    /// Designed client area below the menu lines [twips].
    static constexpr double kClientWidthTwips = 7155, kClientHeightTwips = 2700;

    void Form_Activate();
    void long_Click();
    void AR_Click();
    void vol_Click();
    void dichte_Click();
    void mas_Click();
    void druck_Click();
    void ges_Click();
    void leist_Click();
    void kraft_Click();
    void moment_Click();
    void tr_Click();
    void wid_Click();
    void msp_Click();
    void ein_Click(int Index);
    void Command1_Click();
    void Command3_Click();
    void Command2_Click();

    void setsreen();
    void painter();

  protected:
    void closeEvent(QCloseEvent* event) override; // Form_Unload
    void resizeEvent(QResizeEvent* event) override;

  private:
    void buildControls();
    void buildMenu();
    void connectHandlers();
    void chooseQuantity(int code);
    void fitTitle();
    static QRect TitleBox();

    ConverterState state_;
    QWidget* client_ = nullptr;
    QPointer<Form2> form2_;
};

} // namespace kovalt::converter
