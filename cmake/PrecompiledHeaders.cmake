# Precompiled headers: the standard library and, for tests, GoogleTest are parsed once per build
# tree instead of once per unit. Under g++ the JSON library stays out: its precompiled header costs
# every unit that takes it the instantiations the JSON headers leave pending, and most units never
# use the JSON library (headers that only name its document include platform/data/JsonValueFwd.h).
# clang instantiates those once in the precompiled header (-fpch-instantiate-templates, which CMake
# passes) and reads a precompiled header lazily, so there the JSON library goes in: a library's
# units then compile in about a tenth less time, and units without it in no more.
#
# Only external headers go in, so a library still sees no project header but those of itself and
# its DEPS. A compiler takes a precompiled header only into a unit compiled with the same options
# (g++ warns through -Winvalid-pch otherwise, clang fails), so each kind of unit has one provider
# target whose header the others reuse: libraries (position-independent in the shared-library
# tree), programs, and tests. A provider is made when the first target asks for it.
# libstdc++ turns off false positives of optimised builds in its own headers with diagnostic
# pragmas (-Warray-bounds, -Wstringop-overflow in char_traits), which g++ 12 loses when the header
# comes precompiled: its optimised builds take none.
set(pch_default ON)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13
   AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(pch_default OFF)
endif()
option(GAME_PRECOMPILED_HEADERS "Precompile the heavy external headers once per build tree" ${pch_default})
# clang records the headers' times in a precompiled header, which ccache cannot cache.
if(GAME_PRECOMPILED_HEADERS AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

set(GAME_PCH_STANDARD_HEADERS
  <algorithm> <any> <array> <atomic> <charconv> <chrono> <cmath> <concepts> <condition_variable>
  <coroutine> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring> <deque> <exception> <filesystem>
  <fstream> <functional> <limits> <map> <memory> <mutex> <optional> <set> <span> <sstream>
  <stdexcept> <string> <string_view> <thread> <tuple> <type_traits> <typeindex> <unordered_map>
  <unordered_set> <utility> <variant> <vector>)

# The launcher of the build's compiles (set for every tree). A unity unit that holds comments only
# (a slot of cmake/UnityBuild.cmake whose source compiled elsewhere) compiles without the
# precompiled header, whose loading is nearly all the time such a unit takes: the launcher drops
# g++'s `-include <header>` and clang's `-Xclang -include-pch -Xclang <pch> -Xclang -include
# -Xclang <header>` (options it holds back until the word after them shows what they go with).
# ccache, when present, caches units that use a precompiled header only with this sloppiness; the
# launcher sets it for the build's compiles alone. Its path is part of every compile command: it keeps the name it had
# when it only ran ccache, so trees built before do not compile again.
function(game_compile_launcher ccache)
  if(ccache)
    set(launcher ${CMAKE_BINARY_DIR}/ccache-launcher)
    set(run "CCACHE_SLOPPINESS=\${CCACHE_SLOPPINESS:+\$CCACHE_SLOPPINESS,}pch_defines,time_macros exec '${ccache}' \"$@\"")
  else()
    set(launcher ${CMAKE_BINARY_DIR}/compile-launcher)
    set(run "exec \"$@\"")
  endif()
  file(CONFIGURE OUTPUT ${launcher} CONTENT "#!/bin/sh
for source do :; done
case $source in
*/unity/*.cpp)
  if ! grep -q -v '^//' \"$source\"; then
    held=
    for arg do
      shift
      case $arg in
      -include|-include-pch|-Xclang) held=\"$held $arg\" ;;
      */cmake_pch.hxx|*/cmake_pch.hxx.pch) held= ;;
      *) set -- \"$@\" $held \"$arg\"; held= ;;
      esac
    done
    set -- \"$@\" $held
  fi ;;
esac
@run@
" @ONLY)
  file(CHMOD ${launcher} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
       WORLD_READ WORLD_EXECUTE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher} PARENT_SCOPE)
endfunction()

# The provider of one kind: an object library of one empty unit that precompiles the headers.
function(game_pch_provider kind)
  set(provider game_pch_${kind})
  if(TARGET ${provider})
    return()
  endif()
  set(source ${CMAKE_BINARY_DIR}/pch/${kind}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// Compiles the precompiled headers of the ${kind} units.\n")
  add_library(${provider} OBJECT ${source})
  set(headers ${GAME_PCH_STANDARD_HEADERS})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    list(APPEND headers <nlohmann/json.hpp>)
  endif()
  if(kind STREQUAL "test")
    list(APPEND headers <gtest/gtest.h>)
    target_link_libraries(${provider} PRIVATE GTest::gtest)
  endif()
  if(kind STREQUAL "library" AND GAME_LIBRARY_TYPE STREQUAL "SHARED")
    set_target_properties(${provider} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  endif()
  target_precompile_headers(${provider} PRIVATE ${headers})
endfunction()

# game_precompiled_headers(<target> library|program|test): the target's units take the precompiled
# headers of their kind (library: a project library; program: an executable; test: test programs
# and test support libraries).
function(game_precompiled_headers target kind)
  if(NOT GAME_PRECOMPILED_HEADERS)
    return()
  endif()
  # Static libraries and programs are compiled alike.
  if(kind STREQUAL "program" AND NOT GAME_LIBRARY_TYPE STREQUAL "SHARED")
    set(kind library)
  endif()
  game_pch_provider(${kind})
  target_precompile_headers(${target} REUSE_FROM game_pch_${kind})
endfunction()
