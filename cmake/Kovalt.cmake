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
