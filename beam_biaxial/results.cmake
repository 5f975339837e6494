# The results side of zwilar: reading the solver's files, the results window, its report pages,
# the force decomposition and the elastic-moduli list. The folder's CMakeLists.txt adds these
# sources to its targets and includes tests/results_tests.cmake once the targets exist.
set(ZWILAR_RESULTS_CORE_SOURCES
  core/biaxial_results.cpp
  core/result_curves.cpp)
set(ZWILAR_RESULTS_UI_SOURCES
  ui/form1.cpp
  ui/form1_layout.cpp
  ui/form1_paint.cpp
  ui/legend_picture.cpp
  ui/report_pages.cpp
  ui/results_module.cpp
  ui/rounder_call.cpp)
