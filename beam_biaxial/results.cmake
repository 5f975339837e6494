# The results side of zwilar: reading the solver's files, the results window Form1, the report
# pages, the force decomposition and the list of elastic moduli. Included by CMakeLists.txt, which
# appends these lists (paths relative to beam_biaxial/) to its targets:
#   ZWILAR_RESULTS_CORE_SOURCES  plain C++ sources of zwilar_core (no Qt)
#   ZWILAR_RESULTS_UI_SOURCES    window sources of zwilar_ui; they define the functions of
#                                ui/results_hooks.h (until then ui/results_hooks_stub.cpp does)
#   ZWILAR_RESULTS_TESTS         CMake files (relative to beam_biaxial/tests/) that define the
#                                results side's test targets; tests/CMakeLists.txt includes each
set(ZWILAR_RESULTS_CORE_SOURCES)
set(ZWILAR_RESULTS_UI_SOURCES ui/results_hooks_stub.cpp)
set(ZWILAR_RESULTS_TESTS)
