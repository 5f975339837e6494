// Picking from the elastic-moduli list.
#include "elastic_moduli.h"

#include "common/core/strings.h"

namespace kovalt::beam {

std::string PickedElasticModulus(const std::string& row) {
    return LastCharacters(row, kElasticModulusTextLength);
}

} // namespace kovalt::beam
