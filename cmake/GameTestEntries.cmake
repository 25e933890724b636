# Registers the tests of one test program with ctest; ctest runs it as it reads the test tree,
# from the include file game_tests writes per program (cmake/GameTargets.cmake), with:
#   GAME_TEST_PROGRAM     the program
#   GAME_TEST_LISTING     where its list of tests (--gtest_list_tests) is kept, made again when
#                         the program is newer
#   GAME_TEST_DIRECTORY   the working directory of its tests
#   GAME_TEST_ENVIRONMENT the environment of its tests
#   GAME_TEST_GROUP_SIZE  at most this many tests run in one process (1: each in its own)
#   GAME_TEST_COST        a test's expected seconds: ctest starts the costliest entries first
#                         until its own measured times are there
#   GAME_TEST_TIMEOUT     each entry's timeout in seconds (0: ctest's own)
#
# By default a test suite's tests run in one process, one ctest entry named after the suite
# ("GameSaveDataTest"); a suite of more tests than GAME_TEST_GROUP_SIZE is cut into entries of
# consecutive tests, "GameSaveDataTest#1", "GameSaveDataTest#2", ... With GAME_TEST_EACH set in
# ctest's environment (`make test-one`), or a group size of 1, every test is an entry of its own,
# "Suite.Test", run in its own process, so `ctest -R` selects single tests.

cmake_policy(VERSION 3.20)

set(each FALSE)
if(DEFINED ENV{GAME_TEST_EACH} OR GAME_TEST_GROUP_SIZE EQUAL 1)
  set(each TRUE)
endif()

if(NOT EXISTS "${GAME_TEST_PROGRAM}")
  get_filename_component(missing "${GAME_TEST_PROGRAM}" NAME)
  add_test("${missing}_NOT_BUILT" "${missing}_NOT_BUILT")
  return()
endif()

if(NOT EXISTS "${GAME_TEST_LISTING}" OR NOT "${GAME_TEST_LISTING}" IS_NEWER_THAN "${GAME_TEST_PROGRAM}")
  # Listing a sanitizer build's tests can take seconds on a busy machine: the minute-long guard.
  execute_process(COMMAND "${GAME_TEST_PROGRAM}" --gtest_list_tests
    WORKING_DIRECTORY "${GAME_TEST_DIRECTORY}"
    TIMEOUT 60
    OUTPUT_VARIABLE listing
    ERROR_VARIABLE listing_errors
    RESULT_VARIABLE listed)
  if(NOT listed EQUAL 0)
    # An entry that fails with the listing's output, rather than no tests at all.
    get_filename_component(program "${GAME_TEST_PROGRAM}" NAME)
    add_test("${program}_LISTING" "${GAME_TEST_PROGRAM}" --gtest_list_tests)
    set_tests_properties("${program}_LISTING" PROPERTIES
      WORKING_DIRECTORY "${GAME_TEST_DIRECTORY}" ENVIRONMENT "${GAME_TEST_ENVIRONMENT}")
    return()
  endif()
  file(WRITE "${GAME_TEST_LISTING}" "${listing}")
else()
  file(READ "${GAME_TEST_LISTING}" listing)
endif()

# Each line an item of a list; ";", "[" and "]", which lists treat specially, are held as
# placeholders until an entry is made.
string(REPLACE ";" "@semicolon@" listing "${listing}")
string(REPLACE "[" "@open@" listing "${listing}")
string(REPLACE "]" "@close@" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")

function(game_test_restore out text)
  string(REPLACE "@semicolon@" ";" text "${text}")
  string(REPLACE "@open@" "[" text "${text}")
  string(REPLACE "@close@" "]" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(game_test_entry name filter tests)
  game_test_restore(name "${name}")
  game_test_restore(filter "${filter}")
  add_test("${name}" "${GAME_TEST_PROGRAM}" "--gtest_filter=${filter}")
  math(EXPR cost "${tests} * ${GAME_TEST_COST}")
  set_tests_properties("${name}" PROPERTIES
    WORKING_DIRECTORY "${GAME_TEST_DIRECTORY}"
    ENVIRONMENT "${GAME_TEST_ENVIRONMENT}"
    COST ${cost})
  if(GAME_TEST_TIMEOUT)
    set_tests_properties("${name}" PROPERTIES TIMEOUT ${GAME_TEST_TIMEOUT})
  endif()
  if(each)
    # A skipped test shows as skipped; in a group it would hide the others' results.
    set_tests_properties("${name}" PROPERTIES SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
  endif()
endfunction()

# The suite's tests not yet in an entry (their gtest names) and the entries made of it so far.
set(suite "")
set(group "")
set(groups 0)

# `at`: "end" at the suite's end (a suite never cut is one entry of its name), else "cut".
macro(game_test_flush_group at)
  list(LENGTH group size)
  if(size GREATER 0)
    if("${at}" STREQUAL "end" AND groups EQUAL 0)
      game_test_entry("${suite}" "${suite}.*" ${size})
    else()
      math(EXPR groups "${groups} + 1")
      list(TRANSFORM group PREPEND "${suite}.")
      string(REPLACE ";" ":" filter "${group}")
      game_test_entry("${suite}#${groups}" "${filter}" ${size})
    endif()
  endif()
  set(group "")
endmacro()

list(APPEND lines "")
foreach(line IN LISTS lines)
  if(line MATCHES "^  ")
    # A test of the current suite; a value-parameterized one shows its value after "#".
    string(STRIP "${line}" test)
    string(REGEX REPLACE " +#.*" "" gtest_name "${test}")
    if(gtest_name MATCHES "^DISABLED_" OR suite MATCHES "^DISABLED_")
      continue()
    endif()
    if(each)
      # "Name/0  # GetParam() = 5" is "Name/5"; a named one, "Name/limited  # GetParam() = ...",
      # keeps its name.
      string(REGEX REPLACE "/[0-9]+[ #]+GetParam\\(\\) = " "/" pretty_test "${test}")
      string(REGEX REPLACE " +#.*" "" pretty_test "${pretty_test}")
      game_test_entry("${pretty_suite}.${pretty_test}${type_parameter}" "${suite}.${gtest_name}" 1)
    else()
      list(LENGTH group size)
      if(size EQUAL GAME_TEST_GROUP_SIZE)
        game_test_flush_group(cut)
      endif()
      list(APPEND group "${gtest_name}")
    endif()
  else()
    # A suite's line, "Suite." (a typed suite: "Suite/0.  # TypeParam = int"), or the end.
    game_test_flush_group(end)
    set(groups 0)
    string(REGEX REPLACE "\\.( *#.*)?$" "" suite "${line}")
    set(pretty_suite "${suite}")
    set(type_parameter "")
    if(line MATCHES "#")
      string(REGEX REPLACE "/.*" "" pretty_suite "${line}")
      string(REGEX REPLACE ".*/[0-9]+[ .#]+TypeParam = (.*)" "<\\1>" type_parameter "${line}")
    endif()
  endif()
endforeach()
