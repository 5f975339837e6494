// The value of π of zazidid's force decomposition.
#pragma once

namespace kovalt::zazidid {

/// π as zazidid's decomposition has always written it (its angles and arrow heads depend on it).
inline constexpr double kDecompositionPi = 3.14159265;

} // namespace kovalt::zazidid
