# One test executable per folder under tests/: every *.cpp in the calling folder, linked with the
# given libraries; PROPERTIES (for example LABELS long) are set on each of its tests.
# A cross build compiles GoogleTest from the sources Debian ships with libgtest-dev, with the
# compiler's own settings rather than the project's warnings; its tests are listed when ctest runs
# (through the emulator), not at each build. GoogleTest names its targets GTest::gtest and so on,
# as its installed package does.
if(BUILD_TESTING)
  include(GoogleTest)
  if(CMAKE_CROSSCOMPILING)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    foreach(target gtest gtest_main gmock gmock_main)
      set_target_properties(${target} PROPERTIES COMPILE_OPTIONS "" SYSTEM TRUE)
    endforeach()
    set(gtest_discovery_mode PRE_TEST)
  else()
    find_package(GTest REQUIRED)
    set(gtest_discovery_mode POST_BUILD)
  endif()
endif()

function(opconsole_test name)
  cmake_parse_arguments(ARG "" "" "LIBS;PROPERTIES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(test_${name} ${sources})
  set_target_properties(test_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  target_link_libraries(test_${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  opconsole_folder_headers(test_${name} PRIVATE)
  target_compile_definitions(test_${name} PRIVATE
    OPCONSOLE_SOURCE_DIR="${CMAKE_SOURCE_DIR}" OPCONSOLE_BUILD_DIR="${CMAKE_BINARY_DIR}"
    OPCONSOLE_TEST_DIR="${CMAKE_CURRENT_BINARY_DIR}")
  if(ARG_PROPERTIES)
    set(properties PROPERTIES ${ARG_PROPERTIES})
  endif()
  gtest_discover_tests(test_${name} TEST_PREFIX "${name}." DISCOVERY_TIMEOUT 60
                       DISCOVERY_MODE ${gtest_discovery_mode} ${properties})
endfunction()

# Every folder below the calling one that has a CMakeLists.txt.
function(opconsole_add_subfolders)
  file(GLOB entries LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(entry ${entries})
    if(IS_DIRECTORY ${entry} AND EXISTS ${entry}/CMakeLists.txt)
      add_subdirectory(${entry})
    endif()
  endforeach()
endfunction()

# One benchmark executable per folder under bench/: every *.cpp in the calling folder, built into
# build/bench/ as bench_<name>.
if(OPCONSOLE_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()
function(opconsole_benchmark name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(bench_${name} ${sources})
  set_target_properties(bench_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  target_link_libraries(bench_${name} PRIVATE ${ARG_LIBS} bench_anchor benchmark::benchmark
                        benchmark::benchmark_main)
  target_compile_definitions(bench_${name} PRIVATE
    OPCONSOLE_SOURCE_DIR="${CMAKE_SOURCE_DIR}" OPCONSOLE_BUILD_DIR="${CMAKE_BINARY_DIR}")
endfunction()
