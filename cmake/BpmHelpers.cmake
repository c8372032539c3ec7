# Shared settings for the project's own targets.

function(bpm_target_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(BPM_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# bpm_add_library(name SOURCES ... [DEPENDS ...] [PRIVATE_DEPENDS ...])
# A static library whose public include path is its own folder only, so a
# subsystem sees another's headers only by linking to it.
function(bpm_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;PRIVATE_DEPENDS" ${ARGN})
  add_library(${name} STATIC)
  target_sources(${name} PRIVATE ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE_DEPENDS})
  bpm_target_warnings(${name})
endfunction()

# bpm_add_test(name SOURCES ... DEPENDS ...)
# One GoogleTest binary, registered with ctest test by test.
function(bpm_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name})
  target_sources(${name} PRIVATE ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} bpm_test_support
    GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    BPM_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    BPM_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
  bpm_target_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
endfunction()
