# Shared settings for the project's own targets.
#
# Headers are included by their path from the repository root ("catalogue/ProductDB.hpp"), and a
# target sees only the folders of the targets it links: each target gets an include root of its
# own in the build tree, holding a link to its folder alone. So a stray include of a folder the
# target does not link fails to compile.

function(bpm_target_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(BPM_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# bpm_expose_folder(target PUBLIC|PRIVATE)
# Puts the current source folder on the target's include path under its repository path.
function(bpm_expose_folder target scope)
  file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  set(root "${PROJECT_BINARY_DIR}/include/${target}")
  get_filename_component(parent "${root}/${folder}" DIRECTORY)
  file(MAKE_DIRECTORY "${parent}")
  file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${root}/${folder}" SYMBOLIC)
  target_include_directories(${target} ${scope} "${root}")
endfunction()

# bpm_add_library(name [SHARED] SOURCES ... [DEPENDS ...] [PRIVATE_DEPENDS ...])
# A library of the current folder, whose headers its users include by their repository path.
# Static by default; SHARED for the host's libraries, whose state must exist once per process.
function(bpm_add_library name)
  cmake_parse_arguments(ARG "SHARED" "" "SOURCES;DEPENDS;PRIVATE_DEPENDS" ${ARGN})
  if(ARG_SHARED)
    add_library(${name} SHARED)
  else()
    add_library(${name} STATIC)
  endif()
  target_sources(${name} PRIVATE ${ARG_SOURCES})
  bpm_expose_folder(${name} PUBLIC)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE_DEPENDS})
  bpm_target_warnings(${name})
endfunction()

# bpm_add_executable(name SOURCES ... [DEPENDS ...])
# A program of the current folder; its own headers are included by their repository path too.
function(bpm_add_executable name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name})
  target_sources(${name} PRIVATE ${ARG_SOURCES})
  bpm_expose_folder(${name} PRIVATE)
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS})
  bpm_target_warnings(${name})
endfunction()

# bpm_add_test(name SOURCES ... DEPENDS ... [ENVIRONMENT VAR=value ...])
# One GoogleTest binary, registered with ctest test by test; ENVIRONMENT is set for each test.
function(bpm_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;ENVIRONMENT" ${ARGN})
  bpm_add_executable(${name}
    SOURCES ${ARG_SOURCES}
    DEPENDS ${ARG_DEPENDS} bpm_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    BPM_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    BPM_ADDON_FILE_NAME="${BPM_ADDON_FILE_NAME}")
  if(ARG_ENVIRONMENT)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}")
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
  endif()
endfunction()

# bpm_add_module(name SOURCES ... [DEPENDS ...] [EXPORTS ...])
# A loadable module of the current folder, as the host loads add-ons: a file `name` with the
# host's extension, built with hidden visibility and exporting GetExportedFuncAddrs,
# SetImportedFuncAddrs and the EXPORTS named here and nothing else, so that nothing of the
# module can be bound to, or replaced by, what the program that loads it holds.
function(bpm_add_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;EXPORTS" ${ARGN})
  add_library(${name} MODULE)
  target_sources(${name} PRIVATE ${ARG_SOURCES})
  bpm_expose_folder(${name} PRIVATE)
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS})
  set_target_properties(${name} PROPERTIES
    PREFIX ""
    SUFFIX "${BPM_ADDON_SUFFIX}"
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  set(exports GetExportedFuncAddrs SetImportedFuncAddrs ${ARG_EXPORTS})
  list(JOIN exports "; " exportList)
  set(script "${CMAKE_CURRENT_BINARY_DIR}/${name}.exports")
  file(WRITE "${script}" "{\n  global: ${exportList};\n  local: *;\n};\n")
  target_link_options(${name} PRIVATE "LINKER:--version-script=${script}")
  set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS "${script}")
  bpm_target_warnings(${name})
endfunction()
