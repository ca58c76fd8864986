find_package(GTest REQUIRED)
file(GLOB_RECURSE unit_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/unit/*.cpp)
add_executable(unit_tests ${unit_srcs})
target_link_libraries(unit_tests PRIVATE darividi_core GTest::gtest GTest::gtest_main)
add_test(NAME unit COMMAND unit_tests)
set_tests_properties(unit PROPERTIES ENVIRONMENT "DV_SOURCE=${CMAKE_SOURCE_DIR}")

# Whole-program tests: one ctest entry per script so that ctest -j runs them side by side.
# They drive the laid-out home given by DARIVIDI_HOME.
set(DV_TEST_HOME "${CMAKE_BINARY_DIR}/home" CACHE PATH "Laid-out home the whole-program tests drive")
file(GLOB e2e_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/e2e/test_*.py)
foreach(src IN LISTS e2e_srcs)
  get_filename_component(name ${src} NAME_WE)
  add_test(NAME e2e_${name} COMMAND /usr/bin/python3 -m unittest -v ${name}
           WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/tests/e2e)
  set_tests_properties(e2e_${name} PROPERTIES
    ENVIRONMENT "DARIVIDI_HOME=${DV_TEST_HOME};ASAN_OPTIONS=detect_leaks=1:abort_on_error=0"
    TIMEOUT 600)
endforeach()

# Every include points down the layer table of README.md.
add_test(NAME layers COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tests/layers/check_includes.py ${CMAKE_SOURCE_DIR})
# Only buffer/ writes the cursor, the block marks and LastLine.
add_test(NAME cursor_writes COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tests/layers/check_cursor_writes.py ${CMAKE_SOURCE_DIR})
# The check itself on lines it must report (writes, references, addresses, swaps) or pass.
add_test(NAME cursor_writes_check COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tests/layers/test_cursor_writes.py)

# The test build's file layer counts its calls and fails the n-th on request
# (platform/file_faults.h): the fault campaign in the unit tests uses it.
target_compile_definitions(darividi_core PUBLIC DV_FAULT_INJECTION)
