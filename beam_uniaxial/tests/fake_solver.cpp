// A stand-in for libzelkon in the tests of the calculation road: its CALCS counts its calls in
// "calcs_calls.txt" and puts the files that the test prepared in the folder "prepared" into the
// current folder, as the solver would leave its results.
#include <cstdint>
#include <filesystem>
#include <fstream>

extern "C" __attribute__((visibility("default"))) int16_t CALCS(int16_t) {
    namespace fs = std::filesystem;
    std::ofstream("calcs_calls.txt", std::ios::app) << "CALCS\n";
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator("prepared", error))
        fs::copy_file(entry.path(), entry.path().filename(), fs::copy_options::overwrite_existing, error);
    return 0;
}
