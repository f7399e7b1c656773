# Writes OUT: one CTest test a Google Test suite of EXE (see SuiteTests.cmake).
set(args --gtest_list_tests)
if(FILTER)
  list(APPEND args "--gtest_filter=${FILTER}")
endif()
execute_process(
  COMMAND ${EXE} ${args}
  WORKING_DIRECTORY ${WORKDIR}
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  RESULT_VARIABLE rc
  TIMEOUT 120)
if(NOT rc EQUAL 0)
  file(REMOVE ${OUT})
  message(FATAL_ERROR "${EXE} did not list its tests (${rc}):\n${out}\n${err}")
endif()
# Comments after a parameterised name ("  # GetParam() = ...") go first: they
# may hold anything.
string(REGEX REPLACE "  #[^\n]*" "" out "${out}")
string(REPLACE ";" "" out "${out}")
string(REPLACE "\n" ";" lines "${out}")
string(REPLACE "," ";" timeouts "${TIMEOUTS}")
set(text "")
set(suite "")
set(tests "")
macro(flush)
  if(suite AND NOT suite MATCHES "^DISABLED_" AND tests)
    if(FILTER)
      list(JOIN tests ":" filter)
    else()
      set(filter "${suite}*")
    endif()
    set(test_name "${suite}*${SUFFIX}")
    # The suite's time limit ("Suite." as listed): its own, or the default
    # (SuiteTests.cmake).
    set(limit ${TIMEOUT})
    foreach(entry IN LISTS timeouts)
      string(REGEX REPLACE "=.*" "" limited_suite "${entry}")
      if("${limited_suite}." STREQUAL suite)
        string(REGEX REPLACE "^.*=" "" limit "${entry}")
      endif()
    endforeach()
    math(EXPR limit "${limit} * ${SCALE}")
    string(APPEND text "add_test([==[${test_name}]==] [==[${EXE}]==] [==[--gtest_filter=${filter}]==])\n"
           "set_tests_properties([==[${test_name}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKDIR}]==] TIMEOUT ${limit})\n"
           "list(APPEND tvr_suites [==[${test_name}]==])\n")
  endif()
endmacro()
foreach(line IN LISTS lines)
  string(STRIP "${line}" name)
  if(name STREQUAL "")
    continue()
  elseif(line MATCHES "^  ")
    if(suite AND NOT name MATCHES "^DISABLED_")
      list(APPEND tests "${suite}${name}")
    endif()
  elseif(line MATCHES "^[^ ].*\\.$")
    flush()
    set(suite "${name}")
    set(tests "")
  endif()
endforeach()
flush()
file(WRITE ${OUT} "${text}")
