// The pressure window Form1 "Flächenpressung": the eight contact cases with their value rows, the
// pressure row, the case pictures and the case sketch, and the buttons Berechnen, Neu, Seite
// speichern, Drucken, Info, Beenden, ISO-Gewinde and Trapez-Gewinde.
#pragma once

#include "common/ui/calculator/calculator_window.h"
#include "surface_pressure/core/contact_case.h"

#include <QPointer>
#include <string>

class QGroupBox;

namespace kovalt {
class PickList;
}

namespace kovalt::dorna {

class Form1 : public CalculatorWindow {
    Q_OBJECT
  public:
    Form1();
    ~Form1() override;

    // Controls, by the window's own names besides those of every calculator window; feld(7) is
    // the pressure row in Frame3, with its caption Label1 and unit Label2; there is no feld(6).
    PictureBox *p1 = nullptr, *p2 = nullptr, *p3 = nullptr, *p4 = nullptr, *p5 = nullptr;
    PictureBox *p8 = nullptr, *p9 = nullptr, *Picture18 = nullptr;
    QGroupBox *Frame2 = nullptr, *Frame3 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr;

    /// The chosen case 1..8; 0 until the first activation.
    int16_t& CurrentContactCase = case_;
    /// The thread lists while they are open.
    PickList* isoThreadList() const;
    PickList* trapezoidThreadList() const;

    // Handlers.
    void p1_Click();
    void p2_Click();
    void p3_Click();
    void p4_Click();
    void p5_Click();
    void p8_Click();
    void p9_Click();
    void Picture18_Click();

    /// The key filter of the value rows (a comma becomes a point; keys other than digits, point,
    /// signs and backspace become 0); the rows apply it to every typed key.
    static void controllascii(int16_t& zeichen);
    /// Removes every blank of the text (the tidying of the rows after a computation).
    static void remover(std::string& text);
    /// Applies the case label table of the current case to the rows.
    void FillContactLabelTables();
    /// The page's report job for the target ("" prints; the caller's target becomes "x").
    void WriteReportJob(QString& target);
    /// The rows as texts, feld(0)..feld(7).
    ContactRows rowTexts() const;

  protected:
    void closeEvent(QCloseEvent* event) override;
    QImage caseDrawing(int contactCase) const override;
    void relabel() override { FillContactLabelTables(); }

  private:
    void buildRows();
    void buildPressureRow();
    void buildPictures();
    void buildButtons();
    void connectHandlers();

    QPointer<PickList> Form7_, form8_;
};

} // namespace kovalt::dorna
