# One static library per subsystem folder. Each library publishes only its own folder, as
# <sub>/Header.h, so an include that points at a library it does not link fails to build.
include(${CMAKE_CURRENT_LIST_DIR}/WavoretLayerCheck.cmake)

function(wavoret_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  # The sanitizers' instrumentation makes gcc warn where the plain build does not.
  if(WAVORET_WERROR AND NOT WAVORET_SANITIZE)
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

# wavoret_qml_types(<name> <subdirs> URI <uri> [IMPORTS <uri>...] [QML_FILES ...] [<qt_add_qml_module options>])
# Declares the library as the QML module <uri>: the classes its headers declare to QML (QML_ELEMENT,
# QML_UNCREATABLE, QML_SINGLETON) are registered from the generated table and described to the QML
# tooling, under <build>/qml/<uri as folders>. The table includes each header by its bare name, so it
# alone sees every folder of the library.
function(wavoret_qml_types name subdirs)
  cmake_parse_arguments(ARG "" "URI" "" ${ARGN})
  string(REPLACE "." "/" folder "${ARG_URI}")
  qt_add_qml_module(${name}
    URI ${ARG_URI}
    VERSION 1.0
    NO_PLUGIN
    OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/qml/${folder}"
    ${ARG_UNPARSED_ARGUMENTS})
  set(folders "")
  foreach(subdir IN LISTS subdirs)
    file(GLOB_RECURSE headers "${CMAKE_SOURCE_DIR}/src/${subdir}/*.h")
    foreach(header IN LISTS headers)
      get_filename_component(dir "${header}" DIRECTORY)
      list(APPEND folders "${dir}")
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES folders)
  set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/${name}_qmltyperegistrations.cpp"
                              TARGET_DIRECTORY ${name} PROPERTIES INCLUDE_DIRECTORIES "${folders}")
endfunction()
