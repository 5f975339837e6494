# Tests of the results side (included by the folder's CMakeLists.txt after its targets).
kovalt_gtest(zwilar_results_core_test
  ${CMAKE_CURRENT_SOURCE_DIR}/biaxial_results_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/result_curves_test.cpp)
target_link_libraries(zwilar_results_core_test PRIVATE zwilar_core rundal_core rounding_rule common_testing_core)

kovalt_qttest(zwilar_results_window_test ${CMAKE_CURRENT_SOURCE_DIR}/results_window_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/results_test_support.h)
target_link_libraries(zwilar_results_window_test PRIVATE zwilar_ui)
add_dependencies(zwilar_results_window_test rundal)

kovalt_qttest(zwilar_program_results_test ${CMAKE_CURRENT_SOURCE_DIR}/program_results_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/results_test_support.h)
target_link_libraries(zwilar_program_results_test PRIVATE zwilar_ui)
add_dependencies(zwilar_program_results_test rundal)

kovalt_qttest(zwilar_report_pages_test ${CMAKE_CURRENT_SOURCE_DIR}/report_pages_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/results_test_support.h)
target_link_libraries(zwilar_report_pages_test PRIVATE zwilar_ui)
add_dependencies(zwilar_report_pages_test rundal pravel pravel_templates)

# The speed of the road from "Berechnen" to the drawn results window: run by hand, not a test.
if(benchmark_FOUND)
  add_executable(zwilar_results_road_benchmark ${CMAKE_CURRENT_SOURCE_DIR}/../bench/results_road_benchmark.cpp)
  target_link_libraries(zwilar_results_road_benchmark PRIVATE zwilar_ui common_testing benchmark::benchmark)
  target_compile_definitions(zwilar_results_road_benchmark PRIVATE KOVALT_PROGRAM_DIR="${KOVALT_PROGRAM_DIR}")
  add_dependencies(zwilar_results_road_benchmark rundal)
endif()

kovalt_qttest(zwilar_small_windows_test ${CMAKE_CURRENT_SOURCE_DIR}/small_windows_test.cpp)
target_link_libraries(zwilar_small_windows_test PRIVATE zwilar_ui)
add_dependencies(zwilar_small_windows_test rundal)

kovalt_qttest(zwilar_whole_texts_test ${CMAKE_CURRENT_SOURCE_DIR}/whole_texts_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/results_test_support.h)
target_link_libraries(zwilar_whole_texts_test PRIVATE zwilar_ui)
add_dependencies(zwilar_whole_texts_test rundal)
