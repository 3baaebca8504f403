# Shared compile settings of every target of the project.
add_library(zyl_settings INTERFACE)
target_compile_options(zyl_settings INTERFACE
  $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra -Wpedantic -Werror=return-type>)
if(ZYL_SANITIZE)
  target_compile_options(zyl_settings INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(zyl_settings INTERFACE -fsanitize=address,undefined)
endif()

# zyl_add_shared_library(NAME EXPORT_DEFINE SOURCES...)
# A library of the project: its include root, its export macro's build flag, hidden
# visibility so that only what carries the export macro leaves the library.
function(zyl_add_shared_library name export_define)
  add_library(${name} SHARED ${ARGN})
  target_link_libraries(${name} PRIVATE zyl_settings)
  target_compile_definitions(${name} PRIVATE ${export_define})
  set_target_properties(${name} PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN OFF)
endfunction()

# zyl_add_test_folder(NAME DIR LIBS...): one GoogleTest program of every test source in
# DIR, each test run as a process of its own.
function(zyl_add_test_folder name dir)
  file(GLOB sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE zyl_settings GTest::gtest GTest::gmock GTest::gtest_main ${ARGN})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()
