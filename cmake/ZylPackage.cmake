# The CMake package that `cmake --install` writes beside the libraries and headers: a host
# finds it with find_package(zyl CONFIG REQUIRED) and links zyl::zyl (and zyl::ryncore,
# zyl::rynui, zyl::rynworkspace, zyl::win32, zyl::win32_testing as it needs them); it
# brings zyl_add_resources for the host's own resources.
include(CMakePackageConfigHelpers)

set(zyl_package_dir "${CMAKE_INSTALL_LIBDIR}/cmake/zyl")
install(EXPORT zylTargets NAMESPACE zyl:: DESTINATION "${zyl_package_dir}")
configure_package_config_file("${CMAKE_CURRENT_LIST_DIR}/zylConfig.cmake.in"
  "${PROJECT_BINARY_DIR}/zylConfig.cmake" INSTALL_DESTINATION "${zyl_package_dir}")
write_basic_package_version_file("${PROJECT_BINARY_DIR}/zylConfigVersion.cmake"
  COMPATIBILITY SameMajorVersion)
install(FILES
  "${PROJECT_BINARY_DIR}/zylConfig.cmake"
  "${PROJECT_BINARY_DIR}/zylConfigVersion.cmake"
  "${CMAKE_CURRENT_LIST_DIR}/ZylResources.cmake"
  "${CMAKE_CURRENT_LIST_DIR}/ZylBoostHeaders.cmake"
  DESTINATION "${zyl_package_dir}")
# A Windows package carries the cross build's toolchain file (and the Wine runner it names),
# so that a host builds against the prefix alone.
if(WIN32 AND CMAKE_CROSSCOMPILING)
  install(FILES "${CMAKE_CURRENT_LIST_DIR}/toolchains/mingw-i686.cmake"
    DESTINATION "${zyl_package_dir}/toolchains")
  install(PROGRAMS "${CMAKE_CURRENT_LIST_DIR}/toolchains/wine-run.sh"
    DESTINATION "${zyl_package_dir}/toolchains")
endif()
