# Helpers shared by every folder of the suite.

set(SUITE_WARNINGS -Wall -Wextra -Wpedantic -Wno-unused-parameter)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 at -O3 reports impossible overlaps inside std::string concatenation
  # (a known false positive of -Wrestrict); it says nothing about our code.
  list(APPEND SUITE_WARNINGS -Wno-restrict)
endif()

# suite_library(<name> [QT] [DEPS <targets...>] [DIR <folder>])
# A static library of every .cpp in the folder (not recursive). Plain-C++ libraries
# must not link Qt; libraries marked QT link Qt's core, GUI and widgets. Printing,
# SVG and the network are not linked by any program: they are the services of
# the module that platform/gui/ServiziQt.h loads at first use.
function(suite_library name)
  cmake_parse_arguments(ARG "QT" "DIR" "DEPS" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp ${ARG_DIR}/*.h)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${SUITE_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  # The layer check maps an include's folder back to the library built from it.
  set_target_properties(${name} PROPERTIES SUITE_SOURCE_FOLDER ${ARG_DIR})
  if(ARG_QT)
    set_property(GLOBAL APPEND PROPERTY SUITE_QT_LIBRARIES ${name})
  else()
    set_property(GLOBAL APPEND PROPERTY SUITE_PLAIN_LIBRARIES ${name})
  endif()
  if(ARG_QT)
    target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets)
    # moc reruns only when a file it already knows changes, so a header that the
    # glob finds later would never get its moc in an existing build. This list
    # of the sources is such a file, rewritten only when the glob's result changes.
    list(JOIN sources "\n// " listed)
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}_sources.h CONTENT "// ${listed}\n")
    target_sources(${name} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${name}_sources.h)
  endif()
endfunction()

# suite_immagini_pulsanti(<target> <namespace> <folder of SVG files> <side>)
# Draws every SVG file of the folder once at build time, <side> pixels square,
# into the table <namespace>::ImmaginiPronte compiled into <target>
# (foundation/gui/ImmaginiPronte.h), so that the program parses no SVG at start.
function(suite_immagini_pulsanti target spazio cartella lato)
  file(GLOB svg CONFIGURE_DEPENDS ${cartella}/*.svg)
  set(uscita ${CMAKE_CURRENT_BINARY_DIR}/${target}_ImmaginiPronte.cpp)
  add_custom_command(OUTPUT ${uscita}
    COMMAND suite_immagini_pulsanti ${uscita} ${spazio} ${lato} ${svg}
    DEPENDS suite_immagini_pulsanti ${svg}
    COMMENT "Drawing the tool-bar pictures of ${target}" VERBATIM)
  target_sources(${target} PRIVATE ${uscita})
endfunction()

# The compile settings shared by the test executables and their folder's helpers.
function(suite_test_settings target gui)
  # Test code itself is compiled without optimisation: the code under test
  # comes optimised from its libraries, and the many assertion macros of a
  # test file cost nearly half as much again to compile at -O1 and twice as
  # much at full optimisation. GCC's "maybe uninitialized" analysis (kept for
  # the libraries) is off here: at some levels it warns of pairs inside brace
  # lists that GCC has built itself.
  target_compile_options(${target} PRIVATE ${SUITE_WARNINGS}
    "$<$<NOT:$<CONFIG:Debug>>:-O0;-Wno-maybe-uninitialized>")
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_definitions(${target} PRIVATE
    SUITE_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data"
    SUITE_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    SUITE_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
  if(NOT gui)
    # A test without an application declares no Qt objects: its moc scan
    # and the empty file it makes would be build steps for nothing.
    set_target_properties(${target} PROPERTIES AUTOMOC OFF)
  endif()
endfunction()

# The test files of one folder are compiled together as one unit: most of a
# test file's compile time goes into the Qt and GoogleTest headers and the
# templates it shares with its neighbours, so a folder compiled as one unit
# costs about a fifth of its files compiled one by one. While working on one
# test file, configure with -DSUITE_UNITY_TESTS=OFF to recompile only that file.
option(SUITE_UNITY_TESTS "compile the test files of a folder as one unit" ON)

# suite_tests(LIBS <targets...> [GUI])
# One test executable per folder, <folder path with _>_tests, holding every
# *_test.cpp of the folder, registered with CTest (one file's cases run with
# --gtest_filter). The folder's *_helpers.cpp are compiled once and linked in.
# GUI tests run on Qt's offscreen platform.
function(suite_tests)
  cmake_parse_arguments(ARG "GUI" "" "LIBS" ${ARGN})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" prefix "${rel}")
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  file(GLOB helpers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_helpers.cpp)
  if(NOT tests)
    return()
  endif()
  set(libs ${ARG_LIBS} GTest::gtest GTest::gmock)
  if(ARG_GUI)
    # A test may drive a printer, a socket or an SVG picture itself.
    list(APPEND libs Qt6::Test Qt6::Widgets Qt6::PrintSupport Qt6::Network Qt6::Svg)
  endif()
  if(helpers)
    add_library(${prefix}_helpers OBJECT ${helpers})
    suite_test_settings(${prefix}_helpers "${ARG_GUI}")
    target_link_libraries(${prefix}_helpers PUBLIC ${libs})
    list(APPEND libs ${prefix}_helpers)
  endif()
  set(target ${prefix}_tests)
  add_executable(${target} ${tests})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests
    UNITY_BUILD ${SUITE_UNITY_TESTS} UNITY_BUILD_BATCH_SIZE 0)
  suite_test_settings(${target} "${ARG_GUI}")
  target_link_libraries(${target} PRIVATE ${libs})
  if(ARG_GUI)
    target_link_libraries(${target} PRIVATE suite_gui_test_main)
  else()
    target_link_libraries(${target} PRIVATE GTest::gtest_main)
  endif()
  if(ARG_GUI AND TARGET suite_servizi_qt_tests)
    # The module of Qt's services, beside the test executables as beside the programs.
    add_dependencies(${target} suite_servizi_qt_tests)
  endif()
  add_test(NAME ${target} COMMAND ${target})
  set_tests_properties(${target} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 900)
endfunction()

# suite_test_font_sets(<test>)
# Runs a GUI test again under each font set of tests/support/fonts: the
# machine's fonts with families taken away through fontconfig (DejaVu only; the
# URW fonts without Liberation; Liberation without the URW fonts), so that the
# windows are checked with the fonts desktops show, not with one machine's.
# Each run is the test <test>_fonts_<set>.
function(suite_test_font_sets target)
  file(GLOB sets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/fonts/*.conf)
  foreach(conf ${sets})
    get_filename_component(set ${conf} NAME_WE)
    add_test(NAME ${target}_fonts_${set} COMMAND ${target})
    set_tests_properties(${target}_fonts_${set} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;FONTCONFIG_FILE=${conf}" TIMEOUT 900)
  endforeach()
endfunction()

# suite_benchmark(<name> <sources...> LIBS <targets...>)
function(suite_benchmark name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE SUITE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
