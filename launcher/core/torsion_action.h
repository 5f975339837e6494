// The compute action of the torsion window: exactly one missing value of the case is computed,
// rounded and written into its row, with Wt and It of the shaft cases; the messages say why
// nothing was computed.
#pragma once

#include "torsion_case.h"

#include "common/core/missing_value_action.h"

#include <array>
#include <span>
#include <string>

namespace kovalt::launcher::torsion {

/// The texts of the rows feld(0)..feld(7).
using TorsionRows = std::array<std::string, kRowCount>;

using TorsionOutcome = MissingValueOutcome;
using kovalt::kMsgIncomplete;
using kovalt::kMsgNotFinite;
using kovalt::kMsgNothingMissing;

// The messages of the cases, all critical with an OK button.
inline constexpr const char* kMsgSwapSides = "Vertausche b und h ! / h=>b /";
inline constexpr const char* kMsgRetrySwapped =
    "Berechnung gescheitert ! Neuer Versuch -> Vertausche h <-> b !";
inline constexpr const char* kMsgHeightFailed = "Berechnung der Höhe h gescheitert !";
inline constexpr const char* kMsgWidthFailed = "Berechnung der Breite b gescheitert !";
inline constexpr const char* kMsgBoreTooLarge =
    "Innendurchmesser d > Außendurchmesser D ! Fehlerhafte Eingabe.";
inline constexpr const char* kMsgNoBoreFits = "Berechnung nicht ausführbar !";
inline constexpr const char* kMsgNoOuterDiameter = "Außendurchmesser D konnte nicht ermittelt werden !";

class TorsionAction {
  public:
    /// rows: the texts of the window's rows 0..7 (at least kRowCount of them).
    TorsionAction(int torsionCase, std::span<std::string> rows, MissingValueHost& host);

    TorsionOutcome run();

  private:
    using Step = MissingValueAction::Step;

    Step blocks();
    double value(int row) const { return action_.value(row); }
    Step show(int row, double& value) { return action_.show(row, value); }
    Step stop(const char* text, const char* title) { return action_.stop(text, title); }
    Step showSection(double sectionModulus, double torsionInertia);

    Step powerTorque();
    Step twistAngle();
    Step rectangularShaft();
    Step rectangularPass(bool secondPass, bool& retry);
    Step rectangularSide(double& h, double& b, double torque, double tau, bool secondPass, bool& retry);
    Step solidShaft();
    Step hollowShaft();
    Step hollowDiameters(double& D, double& d, double torque, double tau);

    int case_;
    std::span<std::string> rows_;
    MissingValueAction action_;
};

} // namespace kovalt::launcher::torsion
