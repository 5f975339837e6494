// The skeleton of the calculator windows (the torsion window, the profile window, the pressure
// window): value rows relabelled per case, the case strip "Auswahl:" with its pictures b(1..n), the
// case drawing b7, the first activation, Enter walking through the shown rows, the buttons "Neu"
// and "Beenden", and the "one missing value" compute action. A window adds its controls, tables and
// pictures; what differs between the windows is a virtual that it overrides.
#pragma once

#include "common/core/missing_value_action.h"
#include "common/ui/calculator/value_rows.h"
#include "common/ui/outside_library.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QGroupBox;
class QLabel;

namespace kovalt {

class NumericEdit;
class PictureBox;

class CalculatorWindow : public QWidget, protected MissingValueHost {
    Q_OBJECT
  public:
    ~CalculatorWindow() override;

    /// Where the case pictures sit (twips): the frame "Auswahl:" in the window, and the top-left
    /// corner of each picture b(1), b(2), ... in the frame.
    struct CaseStripLayout {
        QRectF frame;
        std::vector<QPointF> pictures;
        QSizeF pictureSize;
    };

    // Controls, by the windows' own names.
    QLabel* bez(int row) const { return rows_->caption(row); }
    NumericEdit* feld(int row) const { return rows_->box(row); }
    QLabel* einheit(int row) const { return rows_->unit(row); }
    /// The case picture of a case (from 1).
    PictureBox* b(int caseNumber) const { return b_.at(static_cast<size_t>(caseNumber - 1)); }
    PictureBox* b7 = nullptr;    ///< the drawing of the chosen case
    QGroupBox* Frame1 = nullptr; ///< the case strip "Auswahl:"
    const ValueRows& rows() const { return *rows_; }
    int caseCount() const { return static_cast<int>(b_.size()); }

    // Handlers.
    /// First activation after loading: case 1 and its drawing. Every activation: relabel, focus
    /// into feld(0). Nothing is cleared.
    virtual void Form_Activate();
    /// Case choice: every value box empties (also for the case already chosen), the case, its
    /// drawing and labels, focus into feld(0).
    virtual void b_Click(int caseNumber);
    /// Enter moves the focus to the next shown row that takes input, from the last one to the
    /// first. Other keys do nothing here.
    virtual void feld_KeyDown(int row, int key);

  protected:
    /// A fixed-size window of the given client size (twips) and title; no maximise button.
    CalculatorWindow(const QString& title, double clientWidth, double clientHeight);

    ValueRows& valueRows() { return *rows_; }

    // Building, in the order the window wants its controls.
    void buildValueRows(QWidget* parent, int count, const ValueRows::Geometry& geometry);
    void buildCaseDrawing(const QRectF& twips);
    /// The pictures are drawn by picture(case, size in pixels); name(case) is the caption drawn in
    /// a picture, which a screen reader says.
    void buildCaseStrip(const CaseStripLayout& layout, const std::function<QImage(int, QSize)>& picture,
                        const std::function<QString(int)>& name);
    /// Connects activation, case pictures and keys to the handlers above; after building.
    void connectCalculatorHandlers();

    // What a window says about its cases.
    /// The drawing of a case, shown in b7.
    virtual QImage caseDrawing(int caseNumber) const = 0;
    /// Relabels the rows (and the case's own controls) for the current case.
    virtual void relabel() = 0;

    // The buttons.
    /// "Neu": unless ask is false, "Möchten Sie alle Eingabefelder löschen ?" under "Neu" first;
    /// "N" changes nothing. Otherwise every value box empties and the focus goes into feld(0).
    void clearAfterQuestion(bool ask = true);
    /// "Beenden": "Programmabschnitt verlassen ?" under title; "J" runs leave, any other answer puts
    /// the focus into feld(0).
    void leaveAfterQuestion(const QString& title, const std::function<void()>& leave);
    /// "Berechnen" with the one-missing-value frame: the action runs on the texts of every row, the
    /// rows then show what it left; the focus goes into feld(0) when it ran to its end.
    using RowsAction =
        std::function<MissingValueOutcome(std::span<std::string> rows, MissingValueHost& host)>;
    MissingValueOutcome computeMissingValue(const RowsAction& action);
    /// The library whose rounder rounds the results (librundal unless told otherwise).
    void setRoundingLibrary(const QString& libraryFile) { roundingLibrary_ = libraryFile; }

    /// The chosen case; 0 until the first activation.
    int16_t case_ = 0;

  private:
    bool round(double& value, int16_t digits) override;
    void message(const Notice& notice, std::span<const std::string> rows) override;
    void showRows(std::span<const std::string> rows);

    std::unique_ptr<ValueRows> rows_;
    std::vector<PictureBox*> b_;
    QString roundingLibrary_ = kRundal;
    int16_t firstActivationDone_ = 0;
};

} // namespace kovalt
