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
  set_property(TARGET ${target} PROPERTY BPM_FOLDER "${folder}")
  set_property(GLOBAL APPEND PROPERTY BPM_TARGETS ${target})
endfunction()

# Writes bpm-layering.txt into the build tree once every folder is configured: the layering as
# the build has it, which scripts/check-layers holds the includes and the architecture map to.
# One line per target of ours and kind of fact, fields separated by tabs:
#   target NAME TYPE FOLDER/   (TYPE as CMake's TYPE property)
#   public NAME TARGET...      what it links and passes on to its users
#   private NAME TARGET...     what it links for itself alone
#   sees NAME FOLDER/...       the folders on its include path, its own included
# Only targets of ours are named; outside packages are left out.
function(bpm_write_layering)
  get_property(targets GLOBAL PROPERTY BPM_TARGETS)
  set(content "")
  foreach(target IN LISTS targets)
    get_target_property(folder ${target} BPM_FOLDER)
    get_target_property(type ${target} TYPE)
    get_target_property(links ${target} LINK_LIBRARIES)
    get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
    set(public "")
    set(private "")
    foreach(link IN LISTS links)
      if(NOT link IN_LIST targets)
        continue()
      endif()
      # A static library's private links show in its interface only as $<LINK_ONLY:...>.
      if(link IN_LIST interface)
        list(APPEND public ${link})
      else()
        list(APPEND private ${link})
      endif()
    endforeach()
    # The include path as the compiler gets it, through every link and explicit include folder.
    set(seen "$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>")
    set(sees "")
    foreach(other IN LISTS targets)
      get_target_property(otherFolder ${other} BPM_FOLDER)
      string(APPEND sees
        "$<$<IN_LIST:${PROJECT_BINARY_DIR}/include/${other},${seen}>:\t${otherFolder}/>")
    endforeach()
    list(JOIN public "\t" public)
    list(JOIN private "\t" private)
    string(APPEND content
      "target\t${target}\t${type}\t${folder}/\n"
      "public\t${target}\t${public}\n"
      "private\t${target}\t${private}\n"
      "sees\t${target}${sees}\n")
  endforeach()
  file(GENERATE OUTPUT "${PROJECT_BINARY_DIR}/bpm-layering.txt" CONTENT "${content}")
endfunction()
cmake_language(DEFER DIRECTORY "${PROJECT_SOURCE_DIR}" CALL bpm_write_layering)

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
