# Each library sees only the headers of itself and of the libraries it links, so that a wrong
# dependency between layers (the configuration reader reaching for a form, the text code for a
# screen) stops the build with "No such file" instead of compiling quietly.
#
# Includes keep their spelling from the top of the source tree ("text/Text.h"), which says
# where a header lives. What changes is what a target can reach: instead of the whole source tree
# on the include path, each library gets a folder of its own in the build folder that holds links
# to its headers only, at the same relative paths:
#   build/include/text/text/Text.h -> <source>/text/Text.h
# A library hands that folder on to whoever links it (PUBLIC), an executable keeps it to itself
# (PRIVATE). Editors and compilers follow the links to the sources, so a header is edited in one
# place only.

# opconsole_headers(<target> [PRIVATE] <header>...): gives <target> the folder of links to the
# headers named (paths relative to the calling folder, or absolute).
function(opconsole_headers target)
  cmake_parse_arguments(ARG "PRIVATE" "" "" ${ARGN})
  set(scope PUBLIC)
  get_target_property(type ${target} TYPE)
  if(ARG_PRIVATE)
    set(scope PRIVATE)
  elseif(type STREQUAL "INTERFACE_LIBRARY")
    set(scope INTERFACE)  # headers only: nothing of its own to compile
  endif()
  set(tree ${CMAKE_BINARY_DIR}/include/${target})
  # Built afresh at each configure, so that a header that was moved or removed cannot still be
  # reached through an old link.
  file(REMOVE_RECURSE ${tree})
  file(MAKE_DIRECTORY ${tree})
  foreach(header ${ARG_UNPARSED_ARGUMENTS})
    cmake_path(ABSOLUTE_PATH header BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    cmake_path(RELATIVE_PATH header BASE_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE relative)
    cmake_path(GET relative PARENT_PATH folder)
    file(MAKE_DIRECTORY ${tree}/${folder})
    file(CREATE_LINK ${header} ${tree}/${relative} SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${scope} ${tree})
endfunction()

# opconsole_folder_headers(<target> [PRIVATE]): the same for every header in the calling folder,
# found again when a header is added there.
function(opconsole_folder_headers target)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  opconsole_headers(${target} ${ARGN} ${headers})
endfunction()
