# One layer's link check (run by CTest; see layers.cmake). LINK_FILE, which
# the build writes, sets:
#   LAYER     the layer library
#   WHOLE     its archive, linked in whole (or a fixture's object files,
#             linked as files of the layer)
#   ARCHIVES  the archives of the layers it links (declares, or gets
#             through a layer it declares), and with a fixture its own
#   LINKED    those layers' names; BELOW: the layers below it
#   ITEMS     the rest of what it links: Qt and system libraries, objects
#   MAIN      the object file with main(); FLAGS: the program link flags
#   LAYER_NAMES, LAYER_ARCHIVES  every layer library, to say which one
#             defines a symbol left undefined
#   UNDEFINED the one symbol that must be left undefined (a fixture that
#             calls a layer beside or above), or empty: everything resolves
# The layer must link only layers below it, and linked as a program of its
# own (the linker refuses a symbol left undefined) it must link. The
# program that links every layer would find a peer's or an upper layer's
# function; this link does not.

cmake_minimum_required(VERSION 3.25)
include(${LINK_FILE})
set(faults "")
foreach(layer IN LISTS LINKED)
  if(NOT layer IN_LIST BELOW)
    string(APPEND faults "\n  it links ${layer}, which is not below it")
  endif()
endforeach()

file(MAKE_DIRECTORY ${SCRATCH})
set(program ${SCRATCH}/alone)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C
    ${COMPILER} ${FLAGS} -Wl,--no-undefined -Wl,--strip-debug -o ${program} ${MAIN}
    -Wl,--whole-archive ${WHOLE} -Wl,--no-whole-archive
    -Wl,--start-group ${ARCHIVES} -Wl,--end-group ${ITEMS}
  RESULT_VARIABLE rc OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(REMOVE ${program})

# What the linker left undefined: "undefined reference to `symbol'" (GNU ld,
# gold) or "undefined symbol: symbol" (lld).
string(REGEX MATCHALL "undefined (reference to `[^'\n]+'|symbol: [^\n]+)" lines "${output}")
set(undefined "")
foreach(line IN LISTS lines)
  if(line MATCHES "^undefined reference to `(.*)'$")
    list(APPEND undefined "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^undefined symbol: (.*)$")
    list(APPEND undefined "${CMAKE_MATCH_1}")
  endif()
endforeach()
list(REMOVE_DUPLICATES undefined)

if(UNDEFINED)
  if(rc EQUAL 0)
    string(APPEND faults "\n  it links with \"${UNDEFINED}\", which no layer it links should define")
  elseif(NOT undefined STREQUAL UNDEFINED)
    string(APPEND faults "\n  it does not link for another reason than \"${UNDEFINED}\" left undefined:\n${output}")
  else()
    message(STATUS "refused as it should be: ${UNDEFINED} (${LAYER} does not link the layer that defines it)")
  endif()
elseif(NOT rc EQUAL 0)
  if(NOT undefined)
    string(APPEND faults "\n  it does not link:\n${output}")
  endif()
  # Each symbol left undefined, with the layers that define it.
  set(defined "")
  foreach(name archive IN ZIP_LISTS LAYER_NAMES LAYER_ARCHIVES)
    execute_process(COMMAND ${NM} -C -g --defined-only ${archive}
      OUTPUT_VARIABLE symbols ERROR_QUIET)
    set(defined_${name} "${symbols}")
  endforeach()
  foreach(symbol IN LISTS undefined)
    set(owners "")
    foreach(name IN LISTS LAYER_NAMES)
      foreach(kind T W D B R V u i)
        string(FIND "${defined_${name}}" " ${kind} ${symbol}\n" at)
        if(NOT at EQUAL -1)
          list(APPEND owners ${name})
          break()
        endif()
      endforeach()
    endforeach()
    if(owners)
      list(JOIN owners ", " owners)
      string(APPEND faults "\n  it uses \"${symbol}\", which ${owners} defines, a layer it does not link")
    else()
      string(APPEND faults "\n  it uses \"${symbol}\", which nothing it links defines")
    endif()
  endforeach()
endif()

if(faults)
  message(FATAL_ERROR "${LAYER} does not link on its own as its place allows:${faults}")
endif()
