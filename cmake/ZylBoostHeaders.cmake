# Boost for the Windows cross build, which uses it header-only: the build and the installed
# package (zylConfig.cmake) both take the headers named by ZYL_HOST_BOOST_HEADERS (set by
# toolchains/mingw-i686.cmake) from a folder holding only a link to boost/, so the host's
# other headers stay out of reach of the mingw compiler.
if(WIN32 AND CMAKE_CROSSCOMPILING AND ZYL_HOST_BOOST_HEADERS)
  set(zyl_boost_root "${CMAKE_BINARY_DIR}/boost-headers")
  file(MAKE_DIRECTORY "${zyl_boost_root}")
  file(CREATE_LINK "${ZYL_HOST_BOOST_HEADERS}" "${zyl_boost_root}/boost" SYMBOLIC)
  set(Boost_INCLUDE_DIR "${zyl_boost_root}" CACHE PATH "Boost's include folder" FORCE)
  set(Boost_NO_BOOST_CMAKE ON)
  set(Boost_NO_SYSTEM_PATHS ON)
  unset(zyl_boost_root)
endif()
