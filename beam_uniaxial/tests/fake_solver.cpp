// A stand-in for libzelkon in the tests of the calculation road: its CALCS counts its calls in
// "calcs_calls.txt" and puts the files that the test prepared in the folder "prepared" into the
// current folder, as the solver would leave its results. When "surface_of.txt" names a window (its
// WId), CALCS first saves what that window's surface holds as "surface.png": what the screen shows
// while the solver runs.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdint>
#include <filesystem>
#include <fstream>

extern "C" __attribute__((visibility("default"))) int16_t CALCS(int16_t) {
    namespace fs = std::filesystem;
    std::ofstream("calcs_calls.txt", std::ios::app) << "CALCS\n";
    if (unsigned long long window = 0; std::ifstream("surface_of.txt") >> window)
        QGuiApplication::primaryScreen()->grabWindow(static_cast<WId>(window)).save("surface.png");
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator("prepared", error))
        fs::copy_file(entry.path(), entry.path().filename(), fs::copy_options::overwrite_existing, error);
    return 0;
}
