# Sources are found by folder, so a new class needs no edit here.
function(slots_glob_sources out dir)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  file(GLOB_RECURSE files CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.c)
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER files EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${ex}/")
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# Warnings fail the build where SLOTS_WERROR is on (CI turns it on), for the
# project's own code only: the Debian libraries' headers are system headers.
option(SLOTS_WERROR "Treat warnings in the project's own code as errors" OFF)
function(slots_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  if(SLOTS_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
