# The results side of zwilar: reading the solver's files, the results window Form1, the report
# pages, the force decomposition and the list of elastic moduli. Included by CMakeLists.txt, which
# appends these lists (paths relative to beam_biaxial/) to its targets:
#   ZWILAR_RESULTS_CORE_SOURCES  plain C++ sources of zwilar_core (no Qt)
#   ZWILAR_RESULTS_UI_SOURCES    window sources of zwilar_ui; they define the functions of
#                                ui/results_hooks.h
#   ZWILAR_RESULTS_TESTS         CMake files (relative to beam_biaxial/tests/) that define the
#                                results side's test targets; tests/CMakeLists.txt includes each
set(ZWILAR_RESULTS_CORE_SOURCES
  core/biaxial_results.cpp
  core/result_curves.cpp)
set(ZWILAR_RESULTS_UI_SOURCES
  ui/form1.cpp
  ui/form1_layout.cpp
  ui/form1_paint.cpp
  ui/form3.cpp
  ui/legend_picture.cpp
  ui/report_pages.cpp
  ui/results_hooks.cpp
  ui/results_module.cpp
  ui/rounder_call.cpp)
set(ZWILAR_RESULTS_TESTS results_tests.cmake)
