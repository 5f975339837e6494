# Helpers shared by the folders' CMakeLists.
#
# A program folder is built with one call (see kovalt_add_program below):
#
#   kovalt_add_program(<name>
#     EXECUTABLE <file>          the executable of the program folder (KOVALT, zazidid, sektrum, ...)
#     MAIN <main.cpp>
#     CORE <sources...>          plain C++: target <name>_core, links common_core, never Qt
#     UI <sources...>            windows: target <name>_ui, links <name>_core and common_ui
#     [CORE_LIBS <targets...>]   further libraries of the core (plain C++ only)
#     [UI_LIBS <targets...>])    further libraries of the windows
#
# Tests then link <name>_core (kovalt_gtest) or <name>_ui (kovalt_qttest). The configure step fails
# when <name>_core links Qt, directly or through any library below it (kovalt_core_without_qt).
#
# Every target that puts a file into the program folder (kovalt_program, kovalt_library,
# kovalt_program_data) is part of the target kovalt_programs (kovalt_programs_target below): what
# the suite needs to run, without tests and benchmarks.

# Notes a target of the program folder for kovalt_programs.
function(_kovalt_in_program_folder target)
  set_property(GLOBAL APPEND PROPERTY KOVALT_PROGRAM_FOLDER_TARGETS ${target})
endfunction()

# An executable of the program folder.
function(kovalt_program target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KOVALT_PROGRAM_DIR})
  _kovalt_in_program_folder(${target})
endfunction()

# A shared library of the program folder, named lib<name>.so without version suffix.
function(kovalt_library target)
  set_target_properties(${target} PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${KOVALT_PROGRAM_DIR}
    PREFIX "lib" SUFFIX ".so")
  _kovalt_in_program_folder(${target})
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
  _kovalt_in_program_folder(${target})
endfunction()

# The target kovalt_programs: the whole program folder (the programs, their libraries, pravel and
# the templates) and nothing else, for ./run.sh. Called once at the end of the top-level
# CMakeLists, when every target is known.
function(kovalt_programs_target)
  get_property(targets GLOBAL PROPERTY KOVALT_PROGRAM_FOLDER_TARGETS)
  add_custom_target(kovalt_programs)
  add_dependencies(kovalt_programs ${targets})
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
  # QTEST_MAIN compiles the build folder in, for QFINDTESTDATA, which no test uses: with "." in
  # its place, the test's main compiles alike in every clone, and ccache serves it from the cache.
  set_target_properties(${target} PROPERTIES QT_TESTCASE_BUILDDIR ".")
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
    target_compile_options(${name}_fuzz PRIVATE -fsanitize=fuzzer,${kovalt_sanitizers})
    target_link_options(${name}_fuzz PRIVATE -fsanitize=fuzzer,${kovalt_sanitizers})
  endif()
endfunction()

# Fails the configure step when the target links Qt, directly or through any library below it.
# The check runs at the end of the top-level CMakeLists, when every target and link is known.
function(kovalt_core_without_qt target)
  # A deferred call reads its arguments when it runs: the name goes in as text now.
  cmake_language(EVAL CODE
    "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL _kovalt_check_without_qt [[${target}]])")
endfunction()

function(_kovalt_check_without_qt target)
  set(pending ${target})
  set(seen)
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    set(links)
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(items ${current} ${property})
      if(items)
        list(APPEND links ${items})
      endif()
    endforeach()
    foreach(item IN LISTS links)
      # A static library's private links show as $<LINK_ONLY:...>; they are linked all the same.
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
      if(item MATCHES "^Qt[0-9]*::" OR item MATCHES "(^|/)(lib)?Qt[0-9]+[A-Za-z]*[.]")
        message(FATAL_ERROR "${target} links Qt (${item}, through ${current}): a core target holds "
                            "plain C++ only; move the Qt code into the ui target.")
      endif()
      if(TARGET ${item})
        list(APPEND pending ${item})
      endif()
    endforeach()
  endwhile()
endfunction()

# A program folder: its core, its windows and its executable (signature at the top of this file).
function(kovalt_add_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXECUTABLE;MAIN" "CORE;UI;CORE_LIBS;UI_LIBS")
  if(NOT arg_EXECUTABLE OR NOT arg_MAIN OR NOT arg_CORE OR NOT arg_UI)
    message(FATAL_ERROR "kovalt_add_program(${name}): EXECUTABLE, MAIN, CORE and UI are required")
  endif()
  add_library(${name}_core STATIC ${arg_CORE})
  target_include_directories(${name}_core PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name}_core PUBLIC common_core ${arg_CORE_LIBS})
  kovalt_core_without_qt(${name}_core)

  add_library(${name}_ui STATIC ${arg_UI})
  target_link_libraries(${name}_ui PUBLIC ${name}_core common_ui ${arg_UI_LIBS})

  add_executable(${arg_EXECUTABLE} ${arg_MAIN})
  target_link_libraries(${arg_EXECUTABLE} PRIVATE ${name}_ui)
  kovalt_program(${arg_EXECUTABLE})
endfunction()

# Every target defined in dir and the folders below it.
function(_kovalt_targets_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _kovalt_targets_below(${sub} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# True in out when the file declares a Qt class (moc has work in it).
function(_kovalt_declares_qt_class file out)
  get_property(known GLOBAL PROPERTY "KOVALT_MOC_${file}" SET)
  if(NOT known)
    set(hit FALSE)
    if(EXISTS ${file})
      file(STRINGS ${file} lines REGEX "Q_(OBJECT|GADGET|NAMESPACE)" LIMIT_COUNT 1)
      if(lines)
        set(hit TRUE)
      endif()
    endif()
    set_property(GLOBAL PROPERTY "KOVALT_MOC_${file}" ${hit})
  endif()
  get_property(hit GLOBAL PROPERTY "KOVALT_MOC_${file}")
  set(${out} ${hit} PARENT_SCOPE)
endfunction()

# Turns AUTOMOC on for the targets that hold Qt classes: one of their sources, or the header
# beside a source (where moc looks), declares Q_OBJECT, Q_GADGET or Q_NAMESPACE. Every other target
# (cores, GoogleTest binaries, fuzz replays, solvers, benchmarks) gets no moc steps. Called once at
# the end of the top-level CMakeLists, when every target is known.
function(kovalt_automoc_where_needed)
  _kovalt_targets_below(${CMAKE_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(dir ${target} SOURCE_DIR)
    set(needs_moc FALSE)
    foreach(src IN LISTS sources)
      if(src MATCHES "^\\$<")
        continue()
      endif()
      if(NOT IS_ABSOLUTE ${src})
        set(src ${dir}/${src})
      endif()
      string(REGEX REPLACE "[.][^./]*$" ".h" header ${src})
      foreach(file ${src} ${header})
        _kovalt_declares_qt_class(${file} hit)
        if(hit)
          set(needs_moc TRUE)
          break()
        endif()
      endforeach()
      if(needs_moc)
        break()
      endif()
    endforeach()
    set_target_properties(${target} PROPERTIES AUTOMOC ${needs_moc})
  endforeach()
endfunction()

# Registers a QtTest binary (of kovalt_qttest) a second time, as <target>_de_DE, run under the
# German locale: numbers must still read and show with "." there. FUNCTIONS names the test
# functions to run (all when left out). The binary ends at once when the locale does not reach it
# (common/testing/locale_check.cpp), so a machine without it fails instead of passing in C.
#   kovalt_locale_test(<target> [FUNCTIONS <function>...])
function(kovalt_locale_test target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FUNCTIONS")
  target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/common/testing/locale_check.cpp)
  add_test(NAME ${target}_de_DE COMMAND ${target} ${arg_FUNCTIONS})
  set_tests_properties(${target}_de_DE PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;KOVALT_FORBID_DIALOGS=1;LC_ALL=de_DE.UTF-8;KOVALT_EXPECTED_LOCALE=de_DE.UTF-8")
endfunction()
