// The compute action of the torsion window: exactly one missing value of the case is computed,
// rounded and written into its row, with Wt and It of the shaft cases; the messages say why
// nothing was computed.
#pragma once

#include "torsion_action_host.h"

#include <string>

namespace kovalt::torsion {

enum class TorsionOutcome {
    Computed, ///< the action ran to its end: rows stripped of blanks, focus to the first row
    Stopped,  ///< a message ended it; the rows show what they showed then
    Failed,   ///< a result could not be shown (not finite, or no rounding); rows as before
};

// The messages, all critical with an OK button.
inline constexpr const char* kMsgIncomplete = "Eingaben unvollständig oder fehlerhaft ! (<=0) !";
inline constexpr const char* kMsgNothingMissing = "Alle Werte eingetragen. Berechnung unnötig !";
inline constexpr const char* kMsgSwapSides = "Vertausche b und h ! / h=>b /";
inline constexpr const char* kMsgRetrySwapped =
    "Berechnung gescheitert ! Neuer Versuch -> Vertausche h <-> b !";
inline constexpr const char* kMsgHeightFailed = "Berechnung der Höhe h gescheitert !";
inline constexpr const char* kMsgWidthFailed = "Berechnung der Breite b gescheitert !";
inline constexpr const char* kMsgBoreTooLarge =
    "Innendurchmesser d > Außendurchmesser D ! Fehlerhafte Eingabe.";
inline constexpr const char* kMsgNoBoreFits = "Berechnung nicht ausführbar !";
inline constexpr const char* kMsgNoOuterDiameter = "Außendurchmesser D konnte nicht ermittelt werden !";
inline constexpr const char* kMsgNotFinite =
    "Das Ergebnis liegt außerhalb des darstellbaren Zahlenbereichs ! Bitte Eingaben prüfen.";

class TorsionAction {
  public:
    TorsionAction(int torsionCase, TorsionRows& rows, TorsionActionHost& host);

    TorsionOutcome run();

  private:
    enum class Step { Go, Stop, Fail };

    int countMissing() const;
    double value(int row) const;
    /// Rounds the value in place and writes it into the row; Fail when it is not finite or cannot
    /// be rounded (the rows then return to the start of the pass).
    Step show(int row, double& value);
    Step stop(const char* text, const char* title);
    Step showSection(double sectionModulus, double torsionInertia);
    void stripShownRows();

    Step powerTorque();
    Step twistAngle();
    Step rectangularShaft();
    Step rectangularPass(bool secondPass, bool& retry);
    Step rectangularSide(double& h, double& b, double torque, double tau, bool secondPass, bool& retry);
    Step solidShaft();
    Step hollowShaft();
    Step hollowDiameters(double& D, double& d, double torque, double tau);

    int case_;
    TorsionRows& rows_;
    TorsionActionHost& host_;
    TorsionRows passStart_;
};

} // namespace kovalt::torsion
