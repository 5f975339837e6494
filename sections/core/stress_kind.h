// The four stress windows of sektrum.
#pragma once

namespace kovalt::sektrum {

enum class StressKind { Tension, Compression, Bending, Torsion }; // Form2, form12, form13, form14

} // namespace kovalt::sektrum
