# One static library per subsystem folder. Each library publishes only its own folder, as
# <sub>/Header.h, so an include that points at a library it does not link fails to build.
include(${CMAKE_CURRENT_LIST_DIR}/WavoretLayerCheck.cmake)

function(wavoret_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(WAVORET_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# wavoret_library(<name> <subdirs> SOURCES ... PUBLIC_DEPENDS ... PRIVATE_DEPENDS ... [FOLDER_ORDER ...])
# subdirs: the library's folder under src/, or a list of folders that build one library together.
# PUBLIC_DEPENDS: what the library's headers include, so its users need it too. PRIVATE_DEPENDS: what
# only its sources use; a user links it without seeing its headers. FOLDER_ORDER: the library's
# folders from the bottom up; a file includes only its own folder and those below it.
function(wavoret_library name subdirs)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_DEPENDS;PRIVATE_DEPENDS;FOLDER_ORDER;DEPENDS" ${ARGN})
  if(DEFINED ARG_DEPENDS)
    message(FATAL_ERROR "${name}: split DEPENDS into PUBLIC_DEPENDS and PRIVATE_DEPENDS")
  endif()
  foreach(subdir IN LISTS subdirs)
    wavoret_own_includes(${name} "${subdir}/")
  endforeach()
  wavoret_check_includes(${name} "${subdirs}" PUBLIC ${ARG_PUBLIC_DEPENDS} PRIVATE ${ARG_PRIVATE_DEPENDS}
                         FOLDERS ${ARG_FOLDER_ORDER})
  add_library(${name} STATIC ${ARG_SOURCES})
  set(stage "${CMAKE_BINARY_DIR}/include/${name}")
  foreach(subdir IN LISTS subdirs)
    get_filename_component(parent "${subdir}" DIRECTORY)
    file(MAKE_DIRECTORY "${stage}/${parent}")
    file(CREATE_LINK "${CMAKE_SOURCE_DIR}/src/${subdir}" "${stage}/${subdir}" SYMBOLIC)
  endforeach()
  target_include_directories(${name} PUBLIC "${stage}")
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_DEPENDS} PRIVATE ${ARG_PRIVATE_DEPENDS})
  # Static libraries are never interposed: let the compiler inline across their own functions.
  target_compile_options(${name} PRIVATE -fno-semantic-interposition)
  wavoret_warnings(${name})
endfunction()
