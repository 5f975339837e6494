// What the torsion compute action needs of the window it runs in.
#pragma once

#include "torsion_case.h"

#include <array>
#include <cstdint>
#include <string>

namespace kovalt::torsion {

/// The texts of the rows feld(0)..feld(7).
using TorsionRows = std::array<std::string, kRowCount>;

class TorsionActionHost {
  public:
    virtual ~TorsionActionHost() = default;

    /// Rounds a result in place to the given places. False when it cannot: the host has told the
    /// user, and the action ends.
    virtual bool round(double& value, int16_t digits) = 0;

    /// A critical message with an OK button; rows is what the window shows while it is open.
    virtual void message(const std::string& text, const std::string& title, const TorsionRows& rows) = 0;
};

} // namespace kovalt::torsion
