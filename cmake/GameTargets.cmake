# Targets of the project: one library per source folder, one test program per test folder, one
# benchmark program per .cpp.
#
# Each library exports only its own headers: build/include/<library>/<folder>/ holds links to the
# headers of its folder, and that root is the library's public include directory. A library thus
# sees the headers of itself and of what it links (its DEPS, transitively), and an include of any
# other library does not compile. scripts/check-includes checks the same rule, and the layer order,
# on the sources.

# Links the headers of `dir` and of any further folders given (all below `base`) into `root`,
# keeping their paths below `base`.
function(game_export_headers root base dir)
  file(REMOVE_RECURSE ${root})
  foreach(folder ${dir} ${ARGN})
    file(RELATIVE_PATH rel ${base} ${folder})
    file(MAKE_DIRECTORY ${root}/${rel})
    file(GLOB headers CONFIGURE_DEPENDS ${folder}/*.h)
    foreach(header ${headers})
      get_filename_component(name ${header} NAME)
      file(CREATE_LINK ${header} ${root}/${rel}/${name} SYMBOLIC)
    endforeach()
  endforeach()
endfunction()

# game_library(NAME <name> [SUBFOLDERS <folders...>] [DEPS <targets...>]) compiles every .cpp
# directly in the calling folder and in each of its listed subfolders (paths below it, which need
# no CMakeLists.txt of their own); their headers are exported with their paths.
function(game_library)
  cmake_parse_arguments(ARG "" "NAME" "DEPS;SUBFOLDERS" ${ARGN})
  set(folders ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(sub ${ARG_SUBFOLDERS})
    list(APPEND folders ${CMAKE_CURRENT_SOURCE_DIR}/${sub})
  endforeach()
  set(sources)
  foreach(folder ${folders})
    file(GLOB folder_sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(APPEND sources ${folder_sources})
  endforeach()
  game_unity_sources(sources ${ARG_NAME})
  add_library(${ARG_NAME} ${GAME_LIBRARY_TYPE} ${sources})
  if(TARGET ${ARG_NAME}_unity)
    add_dependencies(${ARG_NAME} ${ARG_NAME}_unity)
  endif()
  set(root ${CMAKE_BINARY_DIR}/include/${ARG_NAME})
  game_export_headers(${root} ${PROJECT_SOURCE_DIR}/src ${folders})
  target_include_directories(${ARG_NAME} PUBLIC ${root})
  target_link_libraries(${ARG_NAME} PUBLIC ${ARG_DEPS})
  game_precompiled_headers(${ARG_NAME} library)
endfunction()

# The tests of a folder: game_tests([EACH] DEPS <targets...>). The folder's test files are linked as
# one program, <folder>_tests in build/tests/. They compile in unity batches (cmake/UnityBuild.cmake)
# as one target, <folder>_test_files, except a file whose own target, <folder>_<file>, the folder's
# CMakeLists.txt names (for its definitions and dependencies). A test file
# that replaces the allocation functions (includes support/CountingAllocator.h) is a program of its
# own, <folder>_<file>, instead: the rest of the folder keeps the sanitizers' allocator.
# The folder's *Support.cpp files form one library, <folder>_test_support (for tests/sdk/ads:
# sdk_ads_test_support; an interface library when there are none), compiled once, linked to the
# folder's programs and available to other test folders through their DEPS. Test headers are
# included by their path below tests/.
#
# ctest runs up to GAME_TEST_GROUP_SIZE tests of a suite in one process, since starting a sanitizer
# build's process costs more than most of its tests; EACH gives each test of the folder a process
# of its own, started first (for tests that run the game for a minute or more).
set(GAME_TEST_GROUP_SIZE 10)
function(game_tests)
  cmake_parse_arguments(ARG "EACH" "" "DEPS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*Test.cpp)
  file(GLOB support CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*Support.cpp)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" prefix "${rel}")
  set(support_library ${prefix}_test_support)
  if(support)
    add_library(${support_library} STATIC ${support})
    target_link_libraries(${support_library} PUBLIC ${ARG_DEPS} test_support GTest::gtest GTest::gmock)
    game_precompiled_headers(${support_library} test)
  else()
    # Header-only support (or none): still a name other folders can depend on.
    add_library(${support_library} INTERFACE)
    target_link_libraries(${support_library} INTERFACE ${ARG_DEPS} test_support GTest::gtest GTest::gmock)
  endif()
  set(programs)
  set(merged)
  set(batched)
  file(READ ${CMAKE_CURRENT_SOURCE_DIR}/CMakeLists.txt folder_list)
  foreach(test ${tests})
    get_filename_component(name ${test} NAME_WE)
    set(target "${prefix}_${name}")
    file(STRINGS ${test} own_allocator REGEX "^[ \t]*#[ \t]*include[ \t]*\"support/CountingAllocator\\.h\"")
    string(REGEX MATCH "(^|[^A-Za-z0-9_])${target}([^A-Za-z0-9_]|$)" named "${folder_list}")
    if(own_allocator)
      add_executable(${target} ${test})
      list(APPEND programs ${target})
    elseif(named)
      add_library(${target} OBJECT ${test})
      list(APPEND merged ${target})
    else()
      list(APPEND batched ${test})
      continue()
    endif()
    target_link_libraries(${target} PRIVATE ${support_library})
    game_precompiled_headers(${target} test)
  endforeach()
  if(batched)
    set(target ${prefix}_test_files)
    game_unity_sources(batched ${target} HEADERS_FIRST)
    add_library(${target} OBJECT ${batched})
    if(TARGET ${target}_unity)
      add_dependencies(${target} ${target}_unity)
    endif()
    target_link_libraries(${target} PRIVATE ${support_library})
    game_precompiled_headers(${target} test)
    list(APPEND merged ${target})
  endif()
  if(merged)
    if(NOT TARGET game_test_program_guard)
      # Defines the symbol support/CountingAllocator.h defines too: a program of several test files
      # that includes it fails to link.
      set(guard ${CMAKE_BINARY_DIR}/tests/TestProgramGuard.cpp)
      file(CONFIGURE OUTPUT ${guard} CONTENT
           "extern \"C\" const int counting_allocator_needs_a_test_program_of_its_own = 0;\n")
      add_library(game_test_program_guard OBJECT ${guard})
    endif()
    set(program ${prefix}_tests)
    add_executable(${program} $<TARGET_OBJECTS:game_test_program_guard>)
    foreach(target ${merged})
      target_sources(${program} PRIVATE $<TARGET_OBJECTS:${target}>)
      add_dependencies(${program} ${target})
    endforeach()
    target_link_libraries(${program} PRIVATE ${support_library})
    list(APPEND programs ${program})
  endif()
  foreach(program ${programs})
    set_target_properties(${program} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    # ctest lists the program's tests as it starts (cmake/GameTestEntries.cmake): a suite's tests
    # share a process, at most GAME_TEST_GROUP_SIZE of them; with EACH each test has its own.
    # A test that runs the game ends when the game's scripted player ends: its timeout is a hang
    # guard of minutes.
    if(ARG_EACH)
      set(group_size 1)
      set(cost 60)
      set(timeout 1200)
    else()
      set(group_size ${GAME_TEST_GROUP_SIZE})
      set(cost 1)
      set(timeout 0)
    endif()
    set(entries ${CMAKE_CURRENT_BINARY_DIR}/${program}_entries.cmake)
    file(WRITE ${entries}
      "set(GAME_TEST_PROGRAM [==[${CMAKE_BINARY_DIR}/tests/${program}]==])\n"
      "set(GAME_TEST_LISTING [==[${CMAKE_CURRENT_BINARY_DIR}/${program}_list.txt]==])\n"
      "set(GAME_TEST_DIRECTORY [==[${CMAKE_BINARY_DIR}]==])\n"
      "set(GAME_TEST_ENVIRONMENT [==[GAME_CONTENT_DIR=${PROJECT_SOURCE_DIR}/content]==])\n"
      "set(GAME_TEST_GROUP_SIZE ${group_size})\n"
      "set(GAME_TEST_COST ${cost})\n"
      "set(GAME_TEST_TIMEOUT ${timeout})\n"
      "include([==[${PROJECT_SOURCE_DIR}/cmake/GameTestEntries.cmake]==])\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${entries})
  endforeach()
endfunction()

# One benchmark program per .cpp file in the calling folder: game_benchmarks(DEPS ...)
function(game_benchmarks)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB benches CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/bench ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" prefix "${rel}")
  foreach(bench ${benches})
    get_filename_component(name ${bench} NAME_WE)
    set(target "bench_${prefix}_${name}")
    add_executable(${target} ${bench})
    target_link_libraries(${target} PRIVATE ${ARG_DEPS} benchmark::benchmark_main)
    game_precompiled_headers(${target} program)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
    set_property(GLOBAL APPEND PROPERTY GAME_BENCHMARKS ${target})
  endforeach()
endfunction()
