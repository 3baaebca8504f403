# Shared compile settings of every target of the project.
add_library(zyl_settings INTERFACE)
target_compile_options(zyl_settings INTERFACE
  $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra -Wpedantic -Werror=return-type>)
if(ZYL_SANITIZE)
  target_compile_options(zyl_settings INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(zyl_settings INTERFACE -fsanitize=address,undefined)
endif()

# The Windows cross build takes Boost from the host's headers alone and builds expat from
# its sources, since the mingw sysroot has neither.
include(ZylBoostHeaders)
if(WIN32 AND ZYL_EXPAT_SOURCE_DIR)
  if(NOT EXISTS "${ZYL_EXPAT_SOURCE_DIR}/CMakeLists.txt")
    message(FATAL_ERROR "No expat sources in ${ZYL_EXPAT_SOURCE_DIR}: run scripts/setup.sh --windows")
  endif()
  foreach(part TOOLS EXAMPLES TESTS DOCS FUZZERS PKGCONFIG)
    set(EXPAT_BUILD_${part} OFF)
  endforeach()
  set(EXPAT_SHARED_LIBS OFF)
  set(EXPAT_ENABLE_INSTALL OFF)
  add_subdirectory("${ZYL_EXPAT_SOURCE_DIR}" "${CMAKE_BINARY_DIR}/_deps/expat" EXCLUDE_FROM_ALL)
  target_compile_definitions(expat INTERFACE XML_STATIC)
  add_library(EXPAT::EXPAT ALIAS expat)
  # What find_package(EXPAT) checks; the target above is the one linked.
  set(EXPAT_INCLUDE_DIR "${ZYL_EXPAT_SOURCE_DIR}/lib" CACHE PATH "expat's headers" FORCE)
  set(EXPAT_LIBRARY expat CACHE STRING "expat's library" FORCE)
endif()

# zyl_export(TARGET): installs a library of the project with the package and exports it as
# zyl::NAME, NAME being the target's name less a "zyl_" prefix; the build has the same name
# as an alias, so that a host links the same names whether it adds the framework's folder
# or finds the installed package. A DLL goes to bin, its import library to lib.
function(zyl_export target)
  string(REGEX REPLACE "^zyl_" "" name "${target}")
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${name})
  add_library(zyl::${name} ALIAS ${target})
  install(TARGETS ${target} EXPORT zylTargets
    RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}"
    LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}"
    ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}"
    OBJECTS DESTINATION "${CMAKE_INSTALL_LIBDIR}/zyl-objects"
    INCLUDES DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}")
endfunction()

# zyl_add_shared_library(NAME EXPORT_DEFINE SOURCES...)
# A library of the project: its export macro's build flag, hidden visibility so that only
# what carries the export macro leaves the library; exported (zyl_export), and finding the
# libraries beside it once installed.
function(zyl_add_shared_library name export_define)
  add_library(${name} SHARED ${ARGN})
  target_link_libraries(${name} PRIVATE zyl_settings)
  target_compile_definitions(${name} PRIVATE ${export_define})
  set_target_properties(${name} PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN OFF
    INSTALL_RPATH "$ORIGIN")
  # A program linking sanitized libraries needs the sanitizers' run-time libraries first.
  if(ZYL_SANITIZE)
    target_link_options(${name} INTERFACE -fsanitize=address,undefined)
  endif()
  zyl_export(${name})
endfunction()

# zyl_add_test_folder(NAME DIR LIBS... [OFF_WINDOWS GLOB]): one GoogleTest program of
# every test source in DIR, each test run as a process of its own. Sources matching
# OFF_WINDOWS (a file name pattern) test a headless stand-in's own rules, so the Windows
# build, which has no stand-in, leaves them out.
function(zyl_add_test_folder name dir)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "OFF_WINDOWS" "")
  file(GLOB sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(WIN32 AND arg_OFF_WINDOWS)
    file(GLOB off_windows CONFIGURE_DEPENDS "${dir}/${arg_OFF_WINDOWS}")
    list(REMOVE_ITEM sources ${off_windows})
  endif()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE zyl_settings GTest::gtest GTest::gmock GTest::gtest_main
    ${arg_UNPARSED_ARGUMENTS})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  # Labelled by program, so that `ctest -L NAME` runs one program's tests.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${name})
endfunction()
