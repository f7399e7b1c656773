# tvr_test_program(<target>): how every test program is compiled. The tests'
# own code needs no full optimisation or debug tables; the libraries they
# drive keep the build type's flags. Halves the test build.
function(tvr_test_program target)
  if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo)$")
    target_compile_options(${target} PRIVATE -O1 -g0)
  endif()
endfunction()
