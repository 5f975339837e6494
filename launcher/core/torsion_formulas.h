// The closed-form torsion formulas of the five cases. Units as the rows show them unless a
// parameter says otherwise; pi is kPi.
#pragma once

namespace kovalt::launcher::torsion {

// Power and torque: P [kW], n [1/min], Mt [Nm].
double TorqueOfPower(double power, double speed); ///< Mt [Nm]
/// How the case drawing writes the relation, in the units of the rows (P [kW], n [1/min]): the
/// factor 60000 turns kW into W and 1/min into 1/s.
inline constexpr const char* kPowerTorqueUnits = "P [kW]   n [1/min]   Mt [Nm]";
inline constexpr const char* kPowerTorqueFormula = "Mt = 60000 × P / (2 × π × n)";
/// The factor of that formula.
inline constexpr double kPowerTorqueFactor = 60000;
double SpeedOfPower(double power, double torque);  ///< n [1/min]
double PowerOfTorque(double torque, double speed); ///< P [kW]

// Angle of twist: phi [Grad], L [mm], G [N/mm^2], I4 [mm^4], Mt [Nm].
double ShearModulusOfTwist(double angle, double length, double inertia4, double torque); ///< G [N/mm^2]
double LengthOfTwist(double angle, double inertia4, double shearModulus, double torque); ///< L [mm]
double AngleOfTwist(double length, double inertia4, double shearModulus, double torque); ///< phi [Grad]
double InertiaOfTwist(double angle, double length, double shearModulus, double torque);  ///< I4 [mm^4]
double TorqueOfTwist(double angle, double length, double inertia4, double shearModulus); ///< Mt [Nm]

// Rectangular shaft, h the longer side [mm], b the shorter [mm].
/// Shape factors eta1, eta2 (It = eta1·h·b³, Wt = eta1/eta2·h·b²); unchanged unless h > 0 and b > 0.
void RectTorsionFactors(double h, double b, double& eta1, double& eta2);
/// Largest shear stress [N/mm^2] under the torque [N mm]; 0 unless both sides are positive.
double RectShearStress(double h, double b, double torqueNmm);
/// Torque [Nm] that gives the stress tau [N/mm^2]; 0 unless both sides are positive.
double RectTorque(double h, double b, double tau);
double RectSectionModulus(double h, double b); ///< Wt [mm^3]; 0 unless both sides are positive
double RectTorsionInertia(double h, double b); ///< It [mm^4]

// Solid round shaft, diameter d [mm].
double SolidShearStress(double d, double torque); ///< tau [N/mm^2], torque [Nm]
double SolidTorque(double d, double tau);         ///< Mt [Nm]
double SolidDiameter(double tau, double torque);  ///< d [mm]
double SolidSectionModulus(double d);             ///< Wt [mm^3]
double SolidTorsionInertia(double d);             ///< It [mm^4]

// Hollow shaft, outer diameter D [mm], inner diameter d [mm].
double HollowShearStress(double D, double d, double torque); ///< tau [N/mm^2], torque [Nm]
double HollowTorque(double D, double d, double tau);         ///< Mt [Nm]
/// D⁴ minus the fourth power of the bore that gives tau: negative when no bore fits [mm^4].
double HollowBoreTerm(double D, double tau, double torque);
double HollowSectionModulus(double D, double d); ///< Wt [mm^3]
double HollowTorsionInertia(double D, double d); ///< It [mm^4]

} // namespace kovalt::launcher::torsion
