# One layer's check (run by CTest; see layers.cmake). Preprocesses a file
# that includes HEADER for each header of ALLOWED (must compile) and of
# REFUSED (must fail because the header is not found), with the layer
# library's include directories INCLUDES and its own folder OWN_FOLDER
# searched first for quoted includes, as for a source file in that folder.
# Then no file of OWN_FOLDER may include through "..", which would reach
# past the include roots. Lists are separated by "|".

foreach(list INCLUDES ALLOWED REFUSED)
  string(REPLACE "|" ";" ${list} "${${list}}")
endforeach()
list(REMOVE_DUPLICATES INCLUDES)
set(flags -std=c++20 -fPIC -E -iquote ${OWN_FOLDER})
foreach(dir IN LISTS INCLUDES)
  list(APPEND flags -I${dir})
endforeach()
file(MAKE_DIRECTORY ${SCRATCH})

set(faults "")
set(index 0)
foreach(kind ALLOWED REFUSED)
  foreach(header IN LISTS ${kind})
    math(EXPR index "${index} + 1")
    set(source ${SCRATCH}/include_${index}.cpp)
    file(WRITE ${source} "#include \"${header}\"\n")
    execute_process(COMMAND ${COMPILER} ${flags} ${source} -o ${SCRATCH}/include_${index}.i
      RESULT_VARIABLE rc ERROR_VARIABLE errors OUTPUT_QUIET)
    if(kind STREQUAL "ALLOWED" AND NOT rc EQUAL 0)
      string(APPEND faults "\n  \"${header}\" is below this layer but does not compile:\n${errors}")
    elseif(kind STREQUAL "REFUSED")
      string(FIND "${errors}" "${header}" named)
      if(rc EQUAL 0)
        string(APPEND faults "\n  \"${header}\" is not below this layer but compiles")
      elseif(named EQUAL -1 OR NOT errors MATCHES "No such file|not found")
        string(APPEND faults "\n  \"${header}\" fails for another reason than not being found:\n${errors}")
      else()
        message(STATUS "refused as it should be: ${header}")
      endif()
    endif()
  endforeach()
endforeach()

file(GLOB files ${OWN_FOLDER}/*.cpp ${OWN_FOLDER}/*.h)
foreach(file IN LISTS files)
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*\\.\\./")
  foreach(line IN LISTS lines)
    string(APPEND faults "\n  ${file} includes through \"..\": ${line}")
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "The layer's includes are not as its place allows:${faults}")
endif()
