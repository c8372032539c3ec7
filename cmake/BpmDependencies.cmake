# Every dependency comes from the system (Debian packages); nothing is vendored.

find_package(pugixml REQUIRED)
find_package(Boost 1.74 REQUIRED)
find_package(utf8cpp REQUIRED)
find_package(glm REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
# brenk-pm validate decodes icons with the image libraries themselves, without Qt (zlib comes
# with libpng; the tests write their own PNG files with it).
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(ZLIB REQUIRED)
# Only the host substitutes for the dialog manager, the graphics libraries and the shell use Qt.
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets)
# archicad-sim asks the X server itself, as Qt would, whether a window can be shown.
find_package(PkgConfig REQUIRED)
pkg_check_modules(xcb REQUIRED IMPORTED_TARGET xcb)

if(BPM_BUILD_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()

if(BPM_BUILD_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()
