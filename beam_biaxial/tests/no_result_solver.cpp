// A stand-in for librundal whose CALCS reports success and leaves no result files, as a solver
// that failed without saying so would.
#include <cstdint>

extern "C" __attribute__((visibility("default"))) int16_t CALCS(int16_t) {
    return 0;
}
