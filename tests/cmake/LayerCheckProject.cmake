# A small target graph for the layer check (cmake/LayerCheck.cmake), copied
# into a scratch folder as its CMakeLists.txt by LayerCheck_test.cmake. CASE
# names the graph; SUITE_SOURCE_DIR is the suite's source folder.
cmake_minimum_required(VERSION 3.25)
project(layer_check LANGUAGES NONE)
include(${SUITE_SOURCE_DIR}/cmake/LayerCheck.cmake)

# Stand-ins: Qt, a plain library (recorded as suite_library records it, with
# the folder it is built from), a drawing library, an engine and a window
# library, each with a source whose includes follow its links.
add_library(Qt6::Core INTERFACE IMPORTED)
function(library name kind folder)
  add_library(${name} INTERFACE)
  set_property(GLOBAL APPEND PROPERTY SUITE_${kind}_LIBRARIES ${name})
  set_target_properties(${name} PROPERTIES SUITE_SOURCE_FOLDER ${CMAKE_SOURCE_DIR}/${folder})
endfunction()
function(source path)
  list(JOIN ARGN "\n" text)
  file(WRITE ${CMAKE_SOURCE_DIR}/${path} "${text}\n")
endfunction()
library(suite_foundation PLAIN foundation)
library(helper PLAIN helper)
library(kolv_views PLAIN kolv/views)
library(kolv_engine PLAIN kolv/engine)
library(window QT window)
target_link_libraries(window INTERFACE Qt6::Core kolv_engine kolv_views)
target_link_libraries(kolv_views INTERFACE kolv_engine suite_foundation)
target_link_libraries(kolv_engine INTERFACE suite_foundation)
# Between them, includes from the includer's own folder, from a linked library,
# from one reached only through another, from a folder no library is built
# from, and one written indented inside a condition.
source(foundation/Base.h "#pragma once")
source(helper/Aiuto.h "#pragma once")
source(kolv/engine/Motore.h "#pragma once" "#include \"foundation/Base.h\"")
source(kolv/engine/Motore.cpp "#include \"kolv/engine/Motore.h\"" "#include <vector>")
source(kolv/views/Vista.h "#pragma once" "#include \"kolv/engine/Motore.h\"" "#include \"extern/Altro.h\"")
source(window/Finestra.cpp "#include \"kolv/views/Vista.h\"" "#if 1" "#  include \"foundation/Base.h\"" "#endif")

if(CASE STREQUAL "plain_reaches_qt_two_links_down")
  target_link_libraries(helper INTERFACE "$<LINK_ONLY:Qt6::Core>")
  target_link_libraries(suite_foundation INTERFACE helper)
elseif(CASE STREQUAL "engine_reaches_a_drawing_library")
  target_link_libraries(kolv_engine INTERFACE kolv_views)
elseif(CASE STREQUAL "engine_reaches_a_window_library")
  target_link_libraries(kolv_engine INTERFACE "$<TARGET_NAME_IF_EXISTS:window>")
elseif(CASE STREQUAL "engine_includes_a_drawing_library")
  # An include the links do not show: a cycle the link rules cannot see.
  source(kolv/engine/Motore.cpp "#include \"kolv/engine/Motore.h\"" "#include \"kolv/views/Vista.h\"")
elseif(CASE STREQUAL "window_includes_a_library_it_does_not_link")
  source(window/Finestra.cpp "#include \"kolv/views/Vista.h\"" "  #  include \"helper/Aiuto.h\"")
elseif(NOT CASE STREQUAL "layers_hold")
  message(FATAL_ERROR "unknown case ${CASE}")
endif()

suite_check_layers()
