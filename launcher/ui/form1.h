// The torsion window Form1: the five torsion cases with their value rows, case pictures and case
// drawing, and the buttons Berechnen, Neu, Drucken, Seite speichern, Info, Beenden, Schubmodul.
#pragma once

#include "common/ui/calculator/calculator_window.h"

#include <QPointer>

class QGroupBox;

namespace kovalt::launcher {

class Form7;

class Form1 : public CalculatorWindow {
    Q_OBJECT
  public:
    /// launcher: the window shown again when this one closes (it is deleted on closing).
    explicit Form1(QWidget* launcher);
    ~Form1() override;

    PictureBox *p1 = nullptr, *p2 = nullptr, *p3 = nullptr, *p4 = nullptr, *p5 = nullptr, *p8 = nullptr;
    PictureBox* Picture18 = nullptr;
    QGroupBox* Frame2 = nullptr;

    /// The chosen case 1..5; 0 until the first activation.
    int16_t& TorsionCase = case_;
    /// The shear-modulus list while it is open.
    Form7* shearModulusList() const;

    // Handlers.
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
    QImage caseDrawing(int torsionCase) const override;
    void relabel() override { FillTorsionLabelTables(); }

  private:
    void buildRows();
    void buildPictures();
    void buildButtons();
    void connectHandlers();

    QPointer<QWidget> launcher_;
    QPointer<Form7> form7_;
};

} // namespace kovalt::launcher
