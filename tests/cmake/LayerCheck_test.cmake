# The layer check passes on a graph whose layers hold and stops the
# configuration, naming the fault, on each graph that breaks one.
# Run with -DSUITE_SOURCE_DIR=<source> -DWORK=<scratch folder>.
cmake_minimum_required(VERSION 3.25)
set(cases
  "layers_hold|"
  "plain_reaches_qt_two_links_down|plain library suite_foundation reaches Qt6::Core"
  "engine_reaches_a_drawing_library|engine library kolv_engine reaches kolv_views of the window side"
  "engine_reaches_a_window_library|engine library kolv_engine reaches window of the window side"
  "engine_includes_a_drawing_library|kolv/engine/Motore.cpp includes kolv/views/Vista.h of kolv_views, which kolv_engine does not link"
  "window_includes_a_library_it_does_not_link|window/Finestra.cpp includes helper/Aiuto.h of helper, which window does not link")
file(REMOVE_RECURSE ${WORK})
set(faults)
foreach(entry IN LISTS cases)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 case)
  list(LENGTH parts n)
  set(expected "")
  if(n GREATER 1)
    list(GET parts 1 expected)
  endif()
  # Each case has a source folder of its own: the project writes the sources
  # whose includes it checks there.
  configure_file(${SUITE_SOURCE_DIR}/tests/cmake/LayerCheckProject.cmake
                 ${WORK}/${case}/source/CMakeLists.txt COPYONLY)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${WORK}/${case}/source -B ${WORK}/${case}/build
                          -DCASE=${case} -DSUITE_SOURCE_DIR=${SUITE_SOURCE_DIR}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REGEX REPLACE "[ \n]+" " " err_flat "${err}")
  if(expected STREQUAL "")
    if(NOT rc EQUAL 0)
      list(APPEND faults "${case}: refused a graph whose layers hold:\n${err}")
    endif()
  elseif(rc EQUAL 0)
    list(APPEND faults "${case}: passed")
  elseif(NOT err_flat MATCHES "${expected}")
    list(APPEND faults "${case}: does not say \"${expected}\":\n${err}")
  endif()
endforeach()
if(faults)
  list(JOIN faults "\n" faults)
  message(FATAL_ERROR "${faults}")
endif()
