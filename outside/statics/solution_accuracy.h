// How far the solved unknowns can be trusted: the bearing system of nearly coincident supports is
// so ill-conditioned that rounding alone moves the reactions in the digits the programs show.
#pragma once

#include "beam_layout.h"

#include <Eigen/Dense>

namespace kovalt::statics {

/// Whether rounding noise in the bearing system a·x = b leaves every shown value exact: support
/// forces to half of 0.1 N, moments to half of 0.1 N·mm, deflections to half of 0.0001 mm (the last
/// digits the programs show, in kN, Nm and mm). Estimated by solving the system again with its entries
/// disturbed at the level of rounding and following the change through the beam.
bool ShownDigitsHold(const BeamLayout& layout, const Eigen::MatrixXd& a, const Eigen::VectorXd& b,
                     const Eigen::VectorXd& x, double forceScale, double stiffness);

} // namespace kovalt::statics
