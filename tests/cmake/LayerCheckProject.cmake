# A small target graph for the layer check (cmake/LayerCheck.cmake), copied
# into a scratch folder as its CMakeLists.txt by LayerCheck_test.cmake. CASE
# names the graph; SUITE_SOURCE_DIR is the suite's source folder.
cmake_minimum_required(VERSION 3.25)
project(layer_check LANGUAGES NONE)
include(${SUITE_SOURCE_DIR}/cmake/LayerCheck.cmake)

# Stand-ins: Qt, a plain library (recorded as suite_library records it), a
# drawing library, an engine and a window library.
add_library(Qt6::Core INTERFACE IMPORTED)
function(plain name)
  add_library(${name} INTERFACE)
  set_property(GLOBAL APPEND PROPERTY SUITE_PLAIN_LIBRARIES ${name})
endfunction()
plain(suite_foundation)
plain(helper)
plain(kolv_views)
plain(kolv_engine)
add_library(window INTERFACE)
set_property(GLOBAL APPEND PROPERTY SUITE_QT_LIBRARIES window)
target_link_libraries(window INTERFACE Qt6::Core kolv_engine kolv_views)
target_link_libraries(kolv_views INTERFACE kolv_engine suite_foundation)
target_link_libraries(kolv_engine INTERFACE suite_foundation)

if(CASE STREQUAL "plain_reaches_qt_two_links_down")
  target_link_libraries(helper INTERFACE "$<LINK_ONLY:Qt6::Core>")
  target_link_libraries(suite_foundation INTERFACE helper)
elseif(CASE STREQUAL "engine_reaches_a_drawing_library")
  target_link_libraries(kolv_engine INTERFACE kolv_views)
elseif(CASE STREQUAL "engine_reaches_a_window_library")
  target_link_libraries(kolv_engine INTERFACE "$<TARGET_NAME_IF_EXISTS:window>")
elseif(NOT CASE STREQUAL "layers_hold")
  message(FATAL_ERROR "unknown case ${CASE}")
endif()

suite_check_layers()
