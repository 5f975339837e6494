// The torsion window Form1: the five torsion cases with their value rows, case pictures and case
// drawing, and the buttons Berechnen, Neu, Drucken, Seite speichern, Info, Beenden, Schubmodul.
#pragma once

#include "launcher/core/torsion_action_host.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>

class QGroupBox;
class QLabel;

namespace kovalt {

class NumericEdit;
class PictureBox;
class ValueRows;
class Form7;

class Form1 : public QWidget, private torsion::TorsionActionHost {
    Q_OBJECT
  public:
    /// launcher: the window shown again when this one closes (it is deleted on closing).
    explicit Form1(QWidget* launcher);
    ~Form1() override;

    // Controls, by the window's own names.
    QLabel* bez(int row) const;
    NumericEdit* feld(int row) const;
    QLabel* einheit(int row) const;
    PictureBox* b(int torsionCase) const { return b_.at(static_cast<size_t>(torsionCase - 1)); }
    PictureBox* b7 = nullptr;
    PictureBox *p1 = nullptr, *p2 = nullptr, *p3 = nullptr, *p4 = nullptr, *p5 = nullptr, *p8 = nullptr;
    PictureBox* Picture18 = nullptr;
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr;
    const ValueRows& rows() const { return *rows_; }

    /// The chosen case 1..5; 0 until the first activation.
    int16_t TorsionCase = 0;
    /// The shear-modulus list while it is open.
    Form7* shearModulusList() const;

    // Handlers.
    void Form_Activate();
    void b_Click(int index);
    void feld_KeyDown(int index, int key);
    void p1_Click();
    void p2_Click();
    void p3_Click();
    void p4_Click();
    void p5_Click();
    void p8_Click();
    void Picture18_Click();

    /// The key filter of the value rows (a comma becomes a point, other keys but digits, point,
    /// signs and backspace become 0); the rows apply it to every typed key.
    static void controllascii(int16_t& zeichen);
    /// Applies the case label table of the current case to the rows.
    void FillTorsionLabelTables();
    /// The torsion page's report job for the target ("" prints; the caller's target becomes "x").
    void WriteReportJob(QString& target);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildRows();
    void buildPictures();
    void buildButtons();
    void connectHandlers();
    void showRows(const torsion::TorsionRows& rows);

    bool round(double& value, int16_t digits) override;
    void message(const std::string& text, const std::string& title,
                 const torsion::TorsionRows& rows) override;

    QPointer<QWidget> launcher_;
    std::unique_ptr<ValueRows> rows_;
    std::array<PictureBox*, 5> b_{};
    QPointer<Form7> form7_;
    int16_t firstActivationDone_ = 0;
};

} // namespace kovalt
