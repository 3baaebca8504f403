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
