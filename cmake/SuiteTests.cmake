# tvr_suite_tests(<target> [TEST_FILTER <filter>] [TEST_SUFFIX <suffix>]
#                 [PROPERTIES <name> <value> ...]): registers the Google Test
# suites of <target> with CTest, one CTest test a suite ("Suite.*", or
# "Suite.*<suffix>"), each run in a process of its own. A suite's fixtures
# (a demo season made once in SetUpTestSuite, a QApplication) are then made
# once for the suite, as they were written to be, not once for each of its
# tests. With TEST_FILTER only the tests the filter takes are run. The suites
# are listed after each build of <target>, as gtest_discover_tests does.
set(TVR_LIST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/list_suites.cmake)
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
  add_custom_command(
    TARGET ${target}
    POST_BUILD
    COMMAND ${CMAKE_COMMAND} -D "EXE=$<TARGET_FILE:${target}>" -D "FILTER=${arg_TEST_FILTER}"
            -D "SUFFIX=${arg_TEST_SUFFIX}" -D "WORKDIR=${CMAKE_CURRENT_BINARY_DIR}" -D "OUT=${listing}" -P
            ${TVR_LIST_SUITES_SCRIPT}
    BYPRODUCTS ${listing}
    VERBATIM)
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
