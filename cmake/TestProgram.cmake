# tvr_test_program(<target>): how every test program is compiled. The tests'
# own code needs no full optimisation or debug tables; the libraries they
# drive keep the build type's flags. Halves the test build. -Og rather than
# -O1: it leaves out the passes that cost most on the long test bodies and
# takes about an eighth more off the test files (measured over a sample of
# them), while the code stays optimised.
#
# A test program of several files reads Google Test and the standard headers
# its files use most from one header compiled once for the program, which
# takes about a fifth of the time off each file (measured over the test files
# of a clean build); for a program of a few files that header, some 8 s of
# its own, would cost more than it saves. The flags of the programs differ
# (Qt's definitions, position-independent code), so each compiles its own.
# Qt's headers stay out: the many test files that use no Qt lose by them.
set(TVR_TEST_PRECOMPILED_HEADERS
    <algorithm>
    <array>
    <chrono>
    <cstdint>
    <cstdlib>
    <cstring>
    <filesystem>
    <fstream>
    <functional>
    <map>
    <memory>
    <optional>
    <set>
    <sstream>
    <string>
    <vector>
    <gtest/gtest.h>)
set(TVR_TEST_PRECOMPILED_FROM 5)
function(tvr_test_program target)
  if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo)$")
    target_compile_options(${target} PRIVATE -Og -g0)
  endif()
  get_target_property(sources ${target} SOURCES)
  list(LENGTH sources count)
  if(count GREATER_EQUAL TVR_TEST_PRECOMPILED_FROM)
    target_precompile_headers(${target} PRIVATE ${TVR_TEST_PRECOMPILED_HEADERS})
  endif()
endfunction()
