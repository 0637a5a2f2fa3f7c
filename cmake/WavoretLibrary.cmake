# One static library per subsystem folder. Each library publishes only its own folder, as
# <sub>/Header.h, so an include that points at a library it does not link fails to build.
function(wavoret_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(WAVORET_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

function(wavoret_library name subdir)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  set(stage "${CMAKE_BINARY_DIR}/include/${name}")
  get_filename_component(leaf "${subdir}" NAME)
  get_filename_component(parent "${subdir}" DIRECTORY)
  file(MAKE_DIRECTORY "${stage}/${parent}")
  file(CREATE_LINK "${CMAKE_SOURCE_DIR}/src/${subdir}" "${stage}/${subdir}" SYMBOLIC)
  target_include_directories(${name} PUBLIC "${stage}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  # Static libraries are never interposed: let the compiler inline across their own functions.
  target_compile_options(${name} PRIVATE -fno-semantic-interposition)
  wavoret_warnings(${name})
endfunction()
