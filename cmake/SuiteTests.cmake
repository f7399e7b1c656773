# tvr_suite_tests(<target> [TEST_FILTER <filter>] [TEST_SUFFIX <suffix>]
#                 [PROPERTIES <name> <value> ...]): registers the Google Test
# suites of <target> with CTest, one CTest test a suite ("Suite.*", or
# "Suite.*<suffix>"), each run in a process of its own. A suite's fixtures
# (a demo season made once in SetUpTestSuite, a QApplication) are then made
# once for the suite, as they were written to be, not once for each of its
# tests. With TEST_FILTER only the tests the filter takes are run. The suites
# are listed after each build of <target>, as gtest_discover_tests does.
set(TVR_LIST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/list_suites.cmake)

# Every suite has a time limit (CTest's TIMEOUT), so that a test that hangs
# fails the run instead of holding it for ever: TVR_SUITE_TIMEOUT seconds, or
# the suite's own below where it normally takes 20 s or more (each about ten
# times its time in a Release build: a machine busy with builds and other
# runs has been seen to take five times as long). Builds with sanitizers or
# without optimisation run the tests slower: TVR_TEST_TIME_SCALE multiplies
# every limit (and the test programs' own, TVR_TEST_STEP_LIMIT).
set(TVR_SUITE_TIMEOUT 300)
set(TVR_SUITE_TIMEOUTS
    RefusedStartKillTrials=1800
    HandPlayedGame=1200
    PlayByPlaySoak=1200
    QuickGame=900
    DivevedFilesFuzz=900
    GameTranscript=900
    RefusedStart=900
    SeasonRun=900
    GameKillTrials=600
    HostileRoot=600
    DivevedSeason=600
    DivevedReadersFuzz=600)
if(NOT DEFINED TVR_TEST_TIME_SCALE)
  if(CMAKE_CXX_FLAGS MATCHES "-fsanitize")
    set(TVR_TEST_TIME_SCALE 5)
  elseif(CMAKE_BUILD_TYPE STREQUAL "Debug")
    set(TVR_TEST_TIME_SCALE 3)
  else()
    set(TVR_TEST_TIME_SCALE 1)
  endif()
endif()
# The longest a test program may spend on one step (a suite's set-up, a
# test, what follows it) before it takes itself for hung and ends, failed: a
# hang fails also where the program runs without CTest (run whole). The
# longest test takes about two and a half minutes.
math(EXPR TVR_TEST_STEP_LIMIT "1200 * ${TVR_TEST_TIME_SCALE}")

function(tvr_suite_tests target)
  cmake_parse_arguments(arg "" "TEST_FILTER;TEST_SUFFIX" "PROPERTIES" ${ARGN})
  string(MAKE_C_IDENTIFIER "${target}${arg_TEST_SUFFIX}" key)
  set(listing ${CMAKE_CURRENT_BINARY_DIR}/${key}_suites.cmake)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${key}_suites_include.cmake)
  set(props "")
  foreach(item IN LISTS arg_PROPERTIES)
    string(APPEND props " [==[${item}]==]")
  endforeach()
  set(text "if(EXISTS [==[${listing}]==])\n  include([==[${listing}]==])\n")
  if(props)
    string(APPEND text "  if(tvr_suites)\n    set_tests_properties(\${tvr_suites} PROPERTIES${props})\n  endif()\n")
  endif()
  string(APPEND text "  unset(tvr_suites)\nelse()\n  add_test(${key}_NOT_BUILT ${key}_NOT_BUILT)\nendif()\n")
  file(WRITE ${include_file} "${text}")
  # A list passed in one argument: its items joined by commas.
  string(REPLACE ";" "," timeouts "${TVR_SUITE_TIMEOUTS}")
  add_custom_command(
    TARGET ${target}
    POST_BUILD
    COMMAND ${CMAKE_COMMAND} -D "EXE=$<TARGET_FILE:${target}>" -D "FILTER=${arg_TEST_FILTER}"
            -D "SUFFIX=${arg_TEST_SUFFIX}" -D "WORKDIR=${CMAKE_CURRENT_BINARY_DIR}" -D "OUT=${listing}"
            -D "TIMEOUT=${TVR_SUITE_TIMEOUT}" -D "TIMEOUTS=${timeouts}" -D "SCALE=${TVR_TEST_TIME_SCALE}" -P
            ${TVR_LIST_SUITES_SCRIPT}
    BYPRODUCTS ${listing}
    VERBATIM)
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
