// The pressure window Form1 "Flächenpressung": the eight contact cases with their value rows, the
// pressure row, the case pictures and the case sketch, and the buttons Berechnen, Neu, Seite
// speichern, Drucken, Info, Beenden, ISO-Gewinde and Trapez-Gewinde.
#pragma once

#include "surface_pressure/core/contact_case.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>
#include <string>

class QGroupBox;
class QLabel;

namespace kovalt {
class NumericEdit;
class PickList;
class PictureBox;
class ValueRows;
} // namespace kovalt

namespace kovalt::dorna {

class Form1 : public QWidget {
    Q_OBJECT
  public:
    Form1();
    ~Form1() override;

    // Controls, by the window's own names; feld(7) is the pressure row, there is no feld(6).
    QLabel* bez(int row) const;
    NumericEdit* feld(int row) const;
    QLabel* einheit(int row) const;
    PictureBox* b(int contactCase) const { return b_.at(static_cast<size_t>(contactCase - 1)); }
    PictureBox* b7 = nullptr;
    PictureBox *p1 = nullptr, *p2 = nullptr, *p3 = nullptr, *p4 = nullptr, *p5 = nullptr;
    PictureBox *p8 = nullptr, *p9 = nullptr, *Picture18 = nullptr;
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr;
    const ValueRows& rows() const { return *rows_; }

    /// The chosen case 1..8; 0 until the first activation.
    int16_t CurrentContactCase = 0;
    /// The thread lists while they are open.
    PickList* isoThreadList() const;
    PickList* trapezoidThreadList() const;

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

  private:
    void buildRows();
    void buildPressureRow();
    void buildPictures();
    void buildButtons();
    void connectHandlers();
    void showRows(const ContactRows& rows);
    void clearValues();

    std::unique_ptr<ValueRows> rows_;
    NumericEdit* pressure_ = nullptr;
    std::array<PictureBox*, kLastCase> b_{};
    QPointer<PickList> Form7_, form8_;
    int16_t firstActivationDone_ = 0;
};

} // namespace kovalt::dorna
