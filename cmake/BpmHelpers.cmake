# Shared settings for the project's own targets.

function(bpm_target_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(BPM_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# bpm_add_library(name [SHARED] [QUALIFIED] SOURCES ... [DEPENDS ...] [PRIVATE_DEPENDS ...])
# A library whose public include path shows its own folder only, so a subsystem sees another's
# headers only by linking to it. Static by default; SHARED for the host's libraries, whose state
# must exist once per process. With QUALIFIED its headers are included by their path from the
# repository root ("platform/resources/ResourceImage.hpp"): the include root is a folder of the
# build tree that holds a link to this folder alone.
function(bpm_add_library name)
  cmake_parse_arguments(ARG "SHARED;QUALIFIED" "" "SOURCES;DEPENDS;PRIVATE_DEPENDS" ${ARGN})
  if(ARG_SHARED)
    add_library(${name} SHARED)
  else()
    add_library(${name} STATIC)
  endif()
  target_sources(${name} PRIVATE ${ARG_SOURCES})
  if(ARG_QUALIFIED)
    file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
    set(root "${PROJECT_BINARY_DIR}/include/${name}")
    get_filename_component(parent "${root}/${folder}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${root}/${folder}" SYMBOLIC)
    target_include_directories(${name} PUBLIC "${root}")
  else()
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE_DEPENDS})
  bpm_target_warnings(${name})
endfunction()

# bpm_add_test(name SOURCES ... DEPENDS ... [ENVIRONMENT VAR=value ...])
# One GoogleTest binary, registered with ctest test by test; ENVIRONMENT is set for each test.
function(bpm_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;ENVIRONMENT" ${ARGN})
  add_executable(${name})
  target_sources(${name} PRIVATE ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} bpm_test_support
    GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    BPM_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    BPM_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
  bpm_target_warnings(${name})
  if(ARG_ENVIRONMENT)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}")
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
  endif()
endfunction()
