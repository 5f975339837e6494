# Helpers shared by the folders' CMakeLists.

# An executable of the program folder.
function(kovalt_program target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KOVALT_PROGRAM_DIR})
endfunction()

# A shared library of the program folder, named lib<name>.so without version suffix.
function(kovalt_library target)
  set_target_properties(${target} PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${KOVALT_PROGRAM_DIR}
    PREFIX "lib" SUFFIX ".so")
endfunction()

# Copies data files (templates, tables) into the program folder at build time.
function(kovalt_program_data target)
  set(outputs)
  foreach(src ${ARGN})
    get_filename_component(name ${src} NAME)
    set(out ${KOVALT_PROGRAM_DIR}/${name})
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_CURRENT_SOURCE_DIR}/${src} ${out}
      DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${src})
    list(APPEND outputs ${out})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()

# A GoogleTest binary of plain code (no QApplication).
function(kovalt_gtest target)
  add_executable(${target} ${ARGN})
  target_link_libraries(${target} PRIVATE GTest::gtest GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE KOVALT_PROGRAM_DIR="${KOVALT_PROGRAM_DIR}")
  add_test(NAME ${target} COMMAND ${target})
  set_tests_properties(${target} PROPERTIES ENVIRONMENT "LC_ALL=C.UTF-8")
endfunction()

# A QtTest binary of windows, run on the offscreen platform; a real dialog would abort it.
function(kovalt_qttest target)
  add_executable(${target} ${ARGN})
  target_link_libraries(${target} PRIVATE Qt6::Test Qt6::Widgets common_testing)
  target_compile_definitions(${target} PRIVATE KOVALT_PROGRAM_DIR="${KOVALT_PROGRAM_DIR}")
  add_test(NAME ${target} COMMAND ${target})
  set_tests_properties(${target} PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;KOVALT_FORBID_DIALOGS=1;LC_ALL=C.UTF-8")
endfunction()

# A fuzz target of a file reader: its sources define LLVMFuzzerTestOneInput. Always built as
# <name>_replay, a plain program that feeds every file of the corpus folder to the target, and
# run by ctest, so that a fault once found stays found; with KOVALT_FUZZ also as <name>_fuzz with
# libFuzzer (scripts/fuzz.sh). Usage:
#   kovalt_fuzz_target(name CORPUS folder SOURCES a.cpp ... LIBS lib ...)
function(kovalt_fuzz_target name)
  cmake_parse_arguments(FUZZ "" "CORPUS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name}_replay ${FUZZ_SOURCES} ${PROJECT_SOURCE_DIR}/common/testing/fuzz_replay_main.cpp)
  target_link_libraries(${name}_replay PRIVATE ${FUZZ_LIBS})
  target_compile_definitions(${name}_replay PRIVATE KOVALT_PROGRAM_DIR="${KOVALT_PROGRAM_DIR}")
  set(corpus ${CMAKE_CURRENT_SOURCE_DIR}/${FUZZ_CORPUS})
  add_test(NAME ${name}_replay COMMAND ${name}_replay ${corpus})
  set_tests_properties(${name}_replay PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;KOVALT_FORBID_DIALOGS=1;LC_ALL=C.UTF-8")
  set_property(GLOBAL APPEND PROPERTY KOVALT_FUZZ_CORPORA "${name}=${corpus}")
  if(KOVALT_FUZZ)
    add_executable(${name}_fuzz ${FUZZ_SOURCES})
    target_link_libraries(${name}_fuzz PRIVATE ${FUZZ_LIBS})
    target_compile_definitions(${name}_fuzz PRIVATE KOVALT_PROGRAM_DIR="${KOVALT_PROGRAM_DIR}")
    target_compile_options(${name}_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(${name}_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
  endif()
endfunction()
