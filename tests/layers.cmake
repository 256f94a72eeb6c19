# The layers as the build enforces them. For each layer library a test
# (label "layers"): compiled as the library's own sources are, an include
# of each layer below it is found and an include of every other layer is
# refused as not found, and none of its files includes through "..". A
# library that links a layer beside or above it, or an include directory
# that offers more than a library's own folder, fails its test.

# Each layer: its folder (or file) and the layers below it.
set(korvid_profile_PATH platform/profile_file.h)
set(korvid_profile_BELOW "")
set(korvid_core_PATH core)
set(korvid_core_BELOW korvid_profile)
set(korvid_resources_PATH resources)
set(korvid_resources_BELOW "")
set(korvid_platform_qt_PATH platform/qt)
set(korvid_platform_qt_BELOW "")
set(korvid_winkit_PATH winkit)
set(korvid_winkit_BELOW korvid_core korvid_profile korvid_resources korvid_platform_qt)
foreach(windows IN ITEMS board monitor guidance)
  set(korvid_${windows}_PATH ${windows})
  set(korvid_${windows}_BELOW korvid_winkit ${korvid_winkit_BELOW})
endforeach()
set(korvid_shell_PATH shell)
set(korvid_shell_BELOW korvid_board korvid_monitor korvid_guidance korvid_winkit
  ${korvid_winkit_BELOW})
set(KORVID_LAYERS korvid_profile korvid_core korvid_resources korvid_platform_qt korvid_winkit
  korvid_board korvid_monitor korvid_guidance korvid_shell)

# A header of each layer to include (the file itself, or the first header of
# the folder), and the folder whose files include as the layer.
foreach(layer IN LISTS KORVID_LAYERS)
  set(path ${PROJECT_SOURCE_DIR}/${${layer}_PATH})
  if(IS_DIRECTORY ${path})
    file(GLOB headers ${path}/*.h)
    list(SORT headers)
    list(GET headers 0 header)
    set(${layer}_FOLDER ${path})
  else()
    set(header ${path})
    get_filename_component(${layer}_FOLDER ${path} DIRECTORY)
  endif()
  file(RELATIVE_PATH ${layer}_HEADER ${PROJECT_SOURCE_DIR} ${header})
endforeach()

foreach(layer IN LISTS KORVID_LAYERS)
  if(NOT TARGET ${layer})
    continue()
  endif()
  set(allowed ${${layer}_HEADER})
  set(refused "")
  foreach(other IN LISTS KORVID_LAYERS)
    if(other IN_LIST ${layer}_BELOW)
      list(APPEND allowed ${${other}_HEADER})
    elseif(NOT other STREQUAL layer)
      list(APPEND refused ${${other}_HEADER})
    endif()
  endforeach()
  string(REPLACE ";" "|" allowed "${allowed}")
  string(REPLACE ";" "|" refused "${refused}")
  add_test(NAME ${layer}_includes
    COMMAND ${CMAKE_COMMAND}
      -DCOMPILER=${CMAKE_CXX_COMPILER}
      "-DINCLUDES=$<JOIN:$<TARGET_PROPERTY:${layer},INCLUDE_DIRECTORIES>,|>"
      -DOWN_FOLDER=${${layer}_FOLDER}
      "-DALLOWED=${allowed}" "-DREFUSED=${refused}"
      -DSCRATCH=${CMAKE_CURRENT_BINARY_DIR}/layer_checks/${layer}
      -P ${CMAKE_CURRENT_SOURCE_DIR}/check_layer.cmake)
  set_tests_properties(${layer}_includes PROPERTIES LABELS layers)
endforeach()

# The links. For each layer library a test (label "layers"): the library
# linked on its own, in whole, into a program with nothing but a main()
# (tests/layer_links/main.cpp), against only what the library links: the
# layers it declares and theirs, and their Qt and system libraries. The
# linker leaves no symbol undefined, so a function of a layer beside or
# above, declared by hand and called, fails this link (the program itself,
# which links every layer, would find it). The layers a library links must
# all be below it. A fixture shows the check bites: a file that calls a
# memory window function (tests/layer_links/calls_monitor.cpp) fails the
# link with the board window's library and with the window kit's, and links
# with the shell's.

# korvid_link_closure(<target> <layers var> <items var>): what linking the
# target brings in, as CMake resolves it: the layer libraries, and the rest
# (Qt and system libraries, flags, expressions for the link to evaluate).
# Interface and object libraries linked through another library bring in
# only what they link themselves.
function(korvid_link_closure target layers_var items_var)
  get_target_property(queue ${target} LINK_LIBRARIES)
  if(NOT queue)
    set(queue "")
  endif()
  set(seen "")
  set(layers "")
  set(items "")
  list(LENGTH queue left)
  while(left GREATER 0)
    list(POP_FRONT queue item)
    math(EXPR left "${left} - 1")
    if(item MATCHES "^\\$<(LINK_ONLY|TARGET_NAME_IF_EXISTS):([^<>$]+)>$")
      set(item ${CMAKE_MATCH_2})
      if(NOT TARGET ${item})
        continue()
      endif()
    endif()
    if(NOT TARGET "${item}")
      if(NOT item STREQUAL "")
        list(APPEND items "${item}")
      endif()
      continue()
    endif()
    get_target_property(aliased ${item} ALIASED_TARGET)
    if(aliased)
      set(item ${aliased})
    endif()
    if(item IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${item})
    get_target_property(type ${item} TYPE)
    if(item IN_LIST KORVID_LAYERS)
      list(APPEND layers ${item})
    elseif(type MATCHES "^(STATIC|SHARED|MODULE|UNKNOWN)_LIBRARY$")
      list(APPEND items "$<TARGET_LINKER_FILE:${item}>")
    endif()
    get_target_property(next ${item} INTERFACE_LINK_LIBRARIES)
    if(next)
      list(APPEND queue ${next})
      list(LENGTH queue left)
    endif()
  endwhile()
  set(${layers_var} ${layers} PARENT_SCOPE)
  set(${items_var} ${items} PARENT_SCOPE)
endfunction()

# main() for the links, compiled by the build as a program's files are (the
# fixture too, below), and the program link flags.
add_library(korvid_link_main OBJECT ${CMAKE_CURRENT_SOURCE_DIR}/layer_links/main.cpp)
string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
set(korvid_link_flags ${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}}
  ${CMAKE_EXE_LINKER_FLAGS} ${CMAKE_EXE_LINKER_FLAGS_${config}})
separate_arguments(korvid_link_flags UNIX_COMMAND "${korvid_link_flags}")
set(korvid_link_layers "")
set(korvid_link_archives "")
foreach(layer IN LISTS KORVID_LAYERS)
  if(TARGET ${layer})
    list(APPEND korvid_link_layers ${layer})
    list(APPEND korvid_link_archives "$<TARGET_FILE:${layer}>")
  endif()
endforeach()

# korvid_link_test(<test> <layer> [<fixture target> <symbol left undefined>]):
# the test links the layer library on its own, or the fixture's files as
# files of that library, and leaves nothing undefined, or exactly the
# symbol given.
function(korvid_link_test test layer)
  korvid_link_closure(${layer} linked items)
  set(whole "$<TARGET_FILE:${layer}>")
  set(archives "")
  set(undefined "")
  if(ARGC GREATER 2)
    # The fixture's files in whole, and the layer's own like those below
    # it: the layer itself has a test of its own.
    set(whole "$<TARGET_OBJECTS:${ARGV2}>")
    set(archives "$<TARGET_FILE:${layer}>")
    set(undefined "${ARGV3}")
  endif()
  foreach(other IN LISTS linked)
    list(APPEND archives "$<TARGET_FILE:${other}>")
  endforeach()
  set(scratch ${CMAKE_CURRENT_BINARY_DIR}/layer_checks/${test})
  # Written for the main() object, as for a program's file: Qt's resource
  # objects, which a library hands on to the program that links it, are
  # then named.
  file(GENERATE OUTPUT ${scratch}/link.cmake CONTENT "\
set(LAYER ${layer})
set(WHOLE [==[${whole}]==])
set(ARCHIVES [==[${archives}]==])
set(LINKED [==[${linked}]==])
set(BELOW [==[${${layer}_BELOW}]==])
set(ITEMS [==[${items}]==])
set(MAIN [==[$<TARGET_OBJECTS:korvid_link_main>]==])
set(FLAGS [==[${korvid_link_flags};$<TARGET_PROPERTY:korvid_link_main,LINK_OPTIONS>]==])
set(LAYER_NAMES [==[${korvid_link_layers}]==])
set(LAYER_ARCHIVES [==[${korvid_link_archives}]==])
set(UNDEFINED [==[${undefined}]==])
" TARGET korvid_link_main)
  add_test(NAME ${test}
    COMMAND ${CMAKE_COMMAND}
      -DCOMPILER=${CMAKE_CXX_COMPILER} -DNM=${CMAKE_NM}
      -DLINK_FILE=${scratch}/link.cmake -DSCRATCH=${scratch}
      -P ${CMAKE_CURRENT_SOURCE_DIR}/check_links.cmake)
  set_tests_properties(${test} PROPERTIES LABELS layers)
endfunction()

foreach(layer IN LISTS korvid_link_layers)
  korvid_link_test(${layer}_links ${layer})
endforeach()
if(TARGET korvid_board AND TARGET korvid_monitor AND TARGET korvid_shell)
  add_library(korvid_link_fixture OBJECT ${CMAKE_CURRENT_SOURCE_DIR}/layer_links/calls_monitor.cpp)
  set(called "korvid::MonitorWindows::refreshAllMemoryWindows()")
  korvid_link_test(korvid_board_links_refuse_peer korvid_board korvid_link_fixture ${called})
  korvid_link_test(korvid_winkit_links_refuse_above korvid_winkit korvid_link_fixture ${called})
  korvid_link_test(korvid_shell_links_below korvid_shell korvid_link_fixture "")
endif()
