// The profile window Form1 "Einzelprofile  - Spannungen": the fifteen profile icons, the large
// drawing of the chosen profile, four inputs, sixteen result rows, the legend, the buttons
// Berechnen, Neu, Seite drucken, Info, Seite speichern, Beenden and the menu of stress windows.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

class QAction;
class QLabel;
class QMenuBar;

namespace kovalt {
class NumericEdit;
class PictureBox;
class ValueRows;
} // namespace kovalt

namespace kovalt::sektrum {

class Form3;
class StressWindow;

class Form1 : public QWidget {
    Q_OBJECT
  public:
    Form1();
    ~Form1() override;

    // Controls, by the window's own names.
    QLabel* labelx(int i) const;
    NumericEdit* sinput(int i) const;
    QLabel* Bezeichner(int i) const;
    NumericEdit* output(int i) const;
    QLabel* Einheit(int i) const;
    PictureBox* Pic(int n) const { return pic_.at(static_cast<size_t>(n - 1)); }
    PictureBox* Picture1 = nullptr;
    PictureBox *Picture18 = nullptr, *Picture19 = nullptr, *Picture20 = nullptr;
    PictureBox *Picture21 = nullptr, *Picture22 = nullptr, *Picture23 = nullptr;
    QMenuBar* menu = nullptr;
    QAction *zug = nullptr, *druck = nullptr, *biegung = nullptr, *Torsion = nullptr;
    QLabel* legend = nullptr;

    /// The profile shown, 1..15.
    int16_t CurrentProfile = 0;
    /// Whether result row i is shown (its caption visible within the window).
    bool resultShown(int i) const;
    /// The information window while it is open.
    Form3* infoWindow() const;
    /// The stress window while one is open.
    StressWindow* stressWindow() const;

    // Handlers.
    void Form_Activate();
    void Pic_Click(int index);
    void sinput_KeyDown(int index, int key);
    void Picture19_Click();
    void Picture22_Click();
    void Picture23_Click();
    void Picture18_Click();
    void Picture20_Click();
    void Picture21_Click();
    void zug_Click();
    void druck_Click();
    void biegung_Click();
    void Torsion_Click();

    /// The profile page's report job for the target ("" prints; the caller's target becomes "x").
    void WriteReportJob(QString& target);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildPictures();
    void buildRows();
    void buildButtons();
    void buildMenuAndLegend();
    /// Tab runs through the inputs in index order, then the profile pictures, then the buttons.
    void orderTabChain();
    void connectHandlers();
    void showProfileRows(int profile);
    void openStressWindow(int kind);

    std::unique_ptr<ValueRows> inputs_[2];  // column 0: inputs 0, 2; column 1: inputs 1, 3
    std::unique_ptr<ValueRows> results_[2]; // rows 0..7 and 8..15
    std::array<PictureBox*, 15> pic_{};
    QPointer<Form3> form3_;
    QPointer<StressWindow> stress_;
};

} // namespace kovalt::sektrum
