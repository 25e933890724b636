# Unity builds of the project's libraries: a library's sources, in batches of GAME_UNITY_BATCH in
# name order, compile as one unit per batch, which instantiates the templates they share (the record
# codecs, the JSON library, the standard containers) once instead of once per source.
#
# Only sources that cannot change meaning beside the others join a batch's unit: scripts/unity-sources
# decides at build time, from what each source holds then, and compiles every other source alone;
# an edit that changes a verdict regroups on the next build. A unit reads the includes of all its
# sources before their code (so no header sees a source's names); a source joins when the names it
# declares of its own at namespace scope are found by no unqualified lookup of another source of the
# unit, and it has no macro definition or operator of its own; the sources that open with the same
# using-directives share a unit. With GAME_UNITY_HEADERS_FIRST off, a library's unit reads each
# source's includes where it includes them, and a source joins only when no project header uses its
# names and it has no using-directive (a test program's files are always grouped the first way).
#
# A batch of N sources has N + 1 units, fixed when CMake runs: the shared unit and one per source,
# which compiles the source when it does not join (or the unit of its using-directives) and holds
# a comment otherwise. A regrouping thus needs no reconfigure; a unit of comments only compiles
# without the precompiled header (the launcher of cmake/PrecompiledHeaders.cmake), in a few
# hundredths of a second.
option(GAME_UNITY_BUILD "Compile the libraries' sources in batches" ON)
option(GAME_UNITY_HEADERS_FIRST "A unity unit reads the includes of all its sources first" ON)
set(GAME_UNITY_BATCH 8 CACHE STRING "Sources per unity batch")
if(GAME_UNITY_BUILD)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
endif()

# The names the project's headers use unqualified, which no source of a unit may declare of its
# own; written again when a header changes, and the batches regroup only when the names changed.
function(game_unity_header_names out_var)
  set(names ${CMAKE_BINARY_DIR}/unity/header-names.txt)
  set(${out_var} ${names} PARENT_SCOPE)
  if(TARGET game_unity_header_names)
    return()
  endif()
  set(roots ${PROJECT_SOURCE_DIR}/src)
  if(EXISTS ${PROJECT_SOURCE_DIR}/server)
    list(APPEND roots ${PROJECT_SOURCE_DIR}/server)
  endif()
  set(patterns)
  foreach(root ${roots})
    list(APPEND patterns ${root}/*.h)
  endforeach()
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${patterns})
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/unity/header-names.stamp
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/scripts/unity-sources --header-names-out ${names} ${roots}
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/unity/header-names.stamp
    BYPRODUCTS ${names}
    DEPENDS ${headers} ${PROJECT_SOURCE_DIR}/scripts/unity-sources
    COMMENT "Reading the names the headers use"
    VERBATIM)
  add_custom_target(game_unity_header_names DEPENDS ${CMAKE_BINARY_DIR}/unity/header-names.stamp)
endfunction()

# game_unity_sources(<sources variable> <target> [HEADERS_FIRST]): replaces the list with the
# target's units.
function(game_unity_sources sources_var target)
  cmake_parse_arguments(ARG "HEADERS_FIRST" "" "" ${ARGN})
  set(sources ${${sources_var}})
  list(LENGTH sources count)
  if(NOT GAME_UNITY_BUILD OR count LESS 2)
    return()
  endif()
  if(ARG_HEADERS_FIRST OR GAME_UNITY_HEADERS_FIRST)
    set(mode --headers-first)
    set(header_names)
  else()
    game_unity_header_names(header_names)
    set(mode --header-names ${header_names})
  endif()
  list(SORT sources)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/unity/${target})
  set(units)
  set(stamps)
  set(batch)
  set(index 0)
  math(EXPR last "${count} - 1")
  foreach(position RANGE ${last})
    list(GET sources ${position} source)
    list(APPEND batch ${source})
    list(LENGTH batch size)
    if(size EQUAL GAME_UNITY_BATCH OR position EQUAL last)
      set(name batch${index})
      set(outputs ${dir}/${name}.cpp)
      math(EXPR batch_last "${size} - 1")
      foreach(n RANGE ${batch_last})
        list(APPEND outputs ${dir}/${name}-${n}.cpp)
      endforeach()
      # Its own target, so the grouping waits for nothing the library waits for (its DEPS).
      add_custom_command(OUTPUT ${dir}/${name}.stamp
        COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/scripts/unity-sources --out ${dir} --name ${name}
                ${mode} ${batch}
        COMMAND ${CMAKE_COMMAND} -E touch ${dir}/${name}.stamp
        BYPRODUCTS ${outputs}
        DEPENDS ${batch} ${header_names} ${PROJECT_SOURCE_DIR}/scripts/unity-sources
        COMMENT "Grouping the sources of ${target} (batch ${index})"
        VERBATIM)
      list(APPEND stamps ${dir}/${name}.stamp)
      list(APPEND units ${outputs})
      set(batch)
      math(EXPR index "${index} + 1")
    endif()
  endforeach()
  add_custom_target(${target}_unity DEPENDS ${stamps})
  if(header_names)
    add_dependencies(${target}_unity game_unity_header_names)
  endif()
  # g++ takes a source included into a unit for a header, and warns of coroutine frames there that
  # it does not warn of in the source compiled alone.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set_source_files_properties(${units} PROPERTIES COMPILE_OPTIONS -Wno-subobject-linkage)
  endif()
  set(${sources_var} ${units} PARENT_SCOPE)
endfunction()
