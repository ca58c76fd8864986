# libFuzzer targets for the file readers and the key reader (clang only): cmake -DDV_FUZZ=ON
# -DCMAKE_CXX_COMPILER=clang++. Every target in the build is instrumented;
# only the tests/fuzz/fuzz_*.cpp files get libFuzzer's main.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "DV_FUZZ needs clang++ (libFuzzer)")
endif()
target_compile_options(darividi_core PUBLIC -fsanitize=fuzzer-no-link,address,undefined -O1
                       -fno-omit-frame-pointer)
target_link_options(darividi_core PUBLIC -fsanitize=address,undefined)

file(GLOB fuzz_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/fuzz_*.cpp)
foreach(src IN LISTS fuzz_srcs)
  get_filename_component(name ${src} NAME_WE)
  add_executable(${name} ${src})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/fuzz ${CMAKE_SOURCE_DIR}/tests/unit)
  target_compile_definitions(${name} PRIVATE DV_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE darividi_core)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endforeach()
