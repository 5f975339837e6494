// The outline of each profile for its pictures, drawn at fixed sample proportions [cm, y upward],
// and where its centroid lies.
#pragma once

#include "sections/core/section_values.h"

#include <QPainterPath>
#include <QPointF>

namespace kovalt::sektrum {

/// Dimensions that show the profile's proportions well [cm], in the order of its inputs.
Dimensions SampleDimensions(int profile);

/// The section's outline; inner rings are holes.
QPainterPath ProfileOutline(int profile, const Dimensions& x);

/// The centroid of the outline [cm], from the same formulas that compute the profile's rows.
QPointF ProfileCentroid(int profile, const Dimensions& x);

} // namespace kovalt::sektrum
