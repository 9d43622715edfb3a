# The layers of the suite, checked over the target graph when the build is
# configured: the engines, formats and report writers are plain C++, and the
# engines stay below everything that shows them.
#
#  - A plain library (suite_library without QT) reaches no Qt library through
#    its link libraries, however deep.
#  - An engine library, and a report writer beside the engines, reaches no
#    library of the window side: no library marked QT and none of the plain
#    libraries that draw what the windows show.
#  - A library includes from another library's folder only when it links that
#    library, directly or through others: an include the links do not show
#    would be a dependency (even a cycle) the two rules above cannot see.
#
# suite_library records every library it makes as plain or QT, with the folder
# it is built from (SUITE_SOURCE_FOLDER); the lists below name the libraries
# that must stay below the windows and the drawing libraries. A name without a
# target (a folder not built) is passed over.

set(SUITE_ENGINE_LIBRARIES kolv_frame kolv_engine kolv_report dorvan_engines wolb_fem)
set(SUITE_DRAWING_LIBRARIES kolv_views kolv_results dorvan_output wolb_drawing wolb_input)

# The target named by a link item, or empty: generator expressions that only
# qualify a target (LINK_ONLY, TARGET_NAME_IF_EXISTS) are opened; any other is
# passed over, as are plain file names and flags.
function(_suite_link_item_target item out)
  set(name "${item}")
  while(name MATCHES "^\\$<(LINK_ONLY|TARGET_NAME_IF_EXISTS):(.*)>$")
    set(name "${CMAKE_MATCH_2}")
  endwhile()
  if(name MATCHES "[$<>]" OR NOT TARGET "${name}")
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  get_target_property(aliased "${name}" ALIASED_TARGET)
  if(aliased)
    set(name "${aliased}")
  endif()
  set(${out} "${name}" PARENT_SCOPE)
endfunction()

# Every target that `start` links, directly or through others, into `out`.
function(suite_reached_targets start out)
  set(reached)
  set(queue "${start}")
  while(queue)
    list(POP_FRONT queue current)
    set(items)
    get_target_property(imported "${current}" IMPORTED)
    if(NOT imported)
      get_target_property(own "${current}" LINK_LIBRARIES)
      if(own)
        list(APPEND items ${own})
      endif()
    endif()
    get_target_property(interface "${current}" INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND items ${interface})
    endif()
    foreach(item IN LISTS items)
      _suite_link_item_target("${item}" next)
      if(next AND NOT next IN_LIST reached AND NOT next STREQUAL start)
        list(APPEND reached "${next}")
        list(APPEND queue "${next}")
      endif()
    endforeach()
  endwhile()
  set(${out} "${reached}" PARENT_SCOPE)
endfunction()

# Appends to the list `out` every quoted include in the sources of `library`
# whose folder is another library's folder that `library` does not reach
# (`reached`: the targets it links, directly or through others). Include paths
# are read from the top of the source tree, as every library's include
# directory gives them; the library built from a folder is the caller's
# variable _library_of_<folder>, and a folder that no library is built from is
# passed over.
function(_suite_check_includes library reached out)
  set(found ${${out}})
  get_target_property(folder ${library} SUITE_SOURCE_FOLDER)
  if(NOT folder)
    return()
  endif()
  file(GLOB sources "${folder}/*.cpp" "${folder}/*.h")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+/")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" included "${line}")
      get_filename_component(into "${included}" DIRECTORY)
      set(owner "${_library_of_${into}}")
      if(owner AND NOT owner STREQUAL library AND NOT owner IN_LIST reached)
        file(RELATIVE_PATH shown "${CMAKE_SOURCE_DIR}" "${source}")
        list(APPEND found "${shown} includes ${included} of ${owner}, which ${library} does not link")
      endif()
    endforeach()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

function(suite_check_layers)
  get_property(plain GLOBAL PROPERTY SUITE_PLAIN_LIBRARIES)
  get_property(qt GLOBAL PROPERTY SUITE_QT_LIBRARIES)
  set(window_side ${qt} ${SUITE_DRAWING_LIBRARIES})
  set(libraries ${plain} ${qt})
  foreach(library IN LISTS libraries)
    get_target_property(folder ${library} SUITE_SOURCE_FOLDER)
    if(folder)
      file(RELATIVE_PATH folder "${CMAKE_SOURCE_DIR}" "${folder}")
      set(_library_of_${folder} ${library})
    endif()
  endforeach()
  set(faults)
  # Each library's links are walked once, for its includes and its layer.
  foreach(library IN LISTS libraries)
    suite_reached_targets(${library} reached)
    _suite_check_includes(${library} "${reached}" faults)
    if(NOT library IN_LIST plain)
      continue()
    endif()
    foreach(target IN LISTS reached)
      if(target MATCHES "^Qt[0-9]*::")
        list(APPEND faults "plain library ${library} reaches ${target}")
      endif()
    endforeach()
    if(library IN_LIST SUITE_ENGINE_LIBRARIES)
      foreach(target IN LISTS reached)
        if(target IN_LIST window_side)
          list(APPEND faults "engine library ${library} reaches ${target} of the window side")
        endif()
      endforeach()
    endif()
  endforeach()
  foreach(library IN LISTS SUITE_ENGINE_LIBRARIES)
    if(TARGET ${library} AND NOT library IN_LIST plain)
      list(APPEND faults "engine library ${library} is not a plain library")
    endif()
  endforeach()
  if(faults)
    list(JOIN faults "\n  " faults)
    message(FATAL_ERROR "Layers broken by the link libraries or the includes:\n  ${faults}")
  endif()
endfunction()
