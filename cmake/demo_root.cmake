# The demo data root a test run shares (TVR_DEMO_ROOT_NAME in the top
# CMakeLists.txt), in the temporary folder as the tests find it: made anew
# by MAKER, or removed when no MAKER is given.
set(folder /tmp)
foreach(variable TMPDIR TMP TEMP TEMPDIR)
  if(NOT "$ENV{${variable}}" STREQUAL "")
    set(folder "$ENV{${variable}}")
    break()
  endif()
endforeach()
set(root "${folder}/${NAME}")
file(REMOVE_RECURSE "${root}")
if(MAKER)
  execute_process(COMMAND "${MAKER}" "${root}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    file(REMOVE_RECURSE "${root}")
    message(FATAL_ERROR "${MAKER} did not write ${root} (${rc})")
  endif()
endif()
