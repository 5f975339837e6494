// Picking from the elastic-moduli list.
#include "elastic_moduli.h"

namespace kovalt::beam {

size_t CharacterCount(const std::string& text) {
    size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

std::string PickedElasticModulus(const std::string& row) {
    // The modulus is plain ASCII, so its 7 characters are the last 7 bytes.
    return row.size() < kElasticModulusTextLength ? row : row.substr(row.size() - kElasticModulusTextLength);
}

} // namespace kovalt::beam
