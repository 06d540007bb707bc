# Shared build helpers: one base target with the include root and warnings, and one function each for
# libraries, tests, benchmarks and fuzz targets, so every folder's CMakeLists.txt stays a few lines.

add_library(vilmora_base INTERFACE)
target_include_directories(vilmora_base INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_options(vilmora_base INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
# clang checks the locking annotations of platform/thread_safety.h.
target_compile_options(vilmora_base INTERFACE $<$<CXX_COMPILER_ID:Clang>:-Wthread-safety>)
target_compile_definitions(vilmora_base INTERFACE
  VILMORA_VERSION="${PROJECT_VERSION}"
  VILMORA_SOURCE_ASSETS="${PROJECT_SOURCE_DIR}/assets")

# Adds every immediate subfolder of DIR that has a CMakeLists.txt.
function(vilmora_add_subfolders dir)
  file(GLOB children LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/${dir}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# vilmora_library(NAME SOURCES a.cpp b.cpp LIBS dep1 dep2)
function(vilmora_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY VILMORA_LIBRARIES ${name})
  if(ARG_SOURCES)
    add_library(${name} STATIC ${ARG_SOURCES})
    target_link_libraries(${name} PUBLIC vilmora_base ${ARG_LIBS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE vilmora_base ${ARG_LIBS})
  endif()
endfunction()

find_package(GTest REQUIRED)
include(GoogleTest)

# Every test is stopped after this long unless it sets a TIMEOUT of its own, so that a hang fails
# fast instead of holding up the whole run. Folders that call add_test themselves set it too.
set(VILMORA_TEST_TIMEOUT 120 CACHE STRING "Seconds a test may run before CTest stops it")

# vilmora_test(NAME SOURCES a_test.cpp LIBS vilmora_engine): one GoogleTest program, each test a CTest entry.
function(vilmora_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE vilmora_base ${ARG_LIBS} GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    VILMORA_TEST_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 30
    PROPERTIES TIMEOUT ${VILMORA_TEST_TIMEOUT})
endfunction()

find_package(benchmark QUIET)

# vilmora_bench(NAME SOURCES a_bench.cpp LIBS ...): a Google Benchmark program, built but not run by tests.
function(vilmora_bench name)
  if(NOT benchmark_FOUND)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE vilmora_base ${ARG_LIBS} benchmark::benchmark_main)
endfunction()

# vilmora_fuzzer(NAME SOURCES f.cpp LIBS ...): with VILMORA_FUZZ a libFuzzer program; otherwise the same
# entry point linked with a small driver, and a test that replays the seeds in fuzz/corpus/NAME.
function(vilmora_fuzzer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE vilmora_base ${ARG_LIBS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/fuzz)
  if(VILMORA_FUZZ)
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  else()
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/fuzz/replay_main.cpp)
    add_test(NAME fuzz_replay.${name}
      COMMAND ${name} ${PROJECT_SOURCE_DIR}/fuzz/corpus/${name})
    set_tests_properties(fuzz_replay.${name} PROPERTIES TIMEOUT ${VILMORA_TEST_TIMEOUT})
  endif()
endfunction()

# Writes every library with its folder and the targets it links, one a line, for the layering check.
function(vilmora_write_library_graph file)
  get_property(libraries GLOBAL PROPERTY VILMORA_LIBRARIES)
  set(text "")
  foreach(library ${libraries})
    get_target_property(kind ${library} TYPE)
    if(kind STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${library} INTERFACE_LINK_LIBRARIES)
    else()
      get_target_property(links ${library} LINK_LIBRARIES)
    endif()
    if(NOT links)
      set(links "")
    endif()
    get_target_property(folder ${library} SOURCE_DIR)
    string(APPEND text "${library}\t${folder}\t${links}\n")
  endforeach()
  file(GENERATE OUTPUT ${file} CONTENT "${text}")
endfunction()
