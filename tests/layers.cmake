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
