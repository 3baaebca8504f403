# Cross build for 32-bit Windows with Debian's mingw-w64 (POSIX threads variant); the
# programs run under Wine through wine-run.sh beside this file.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(ZYL_MINGW_TRIPLET i686-w64-mingw32)
set(CMAKE_C_COMPILER ${ZYL_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZYL_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${ZYL_MINGW_TRIPLET}-windres)

# Libraries and headers come from the mingw sysroot only, never from the host's
# /usr/include; Boost's headers are linked in on their own (see ZylTargets.cmake).
set(CMAKE_FIND_ROOT_PATH /usr/${ZYL_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(ZYL_HOST_BOOST_HEADERS /usr/include/boost CACHE PATH
  "Folder of Boost's headers, used header-only by the Windows build")
set(ZYL_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH
  "GoogleTest sources, built with the project for Windows")

# The folders of the compiler's runtime DLLs (libstdc++, libgcc, winpthread), which the
# programs load at run time.
set(ZYL_MINGW_RUNTIME_DIRS "")
foreach(dll libstdc++-6.dll libgcc_s_dw2-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
    OUTPUT_VARIABLE dll_path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(IS_ABSOLUTE "${dll_path}" AND EXISTS "${dll_path}")
    get_filename_component(dll_dir "${dll_path}" DIRECTORY)
    get_filename_component(dll_dir "${dll_dir}" REALPATH)
    list(APPEND ZYL_MINGW_RUNTIME_DIRS "${dll_dir}")
  endif()
endforeach()
list(REMOVE_DUPLICATES ZYL_MINGW_RUNTIME_DIRS)

# Every program, test discovery included, runs as: wine-run.sh RUNTIME_DIRS... -- program.
set(CMAKE_CROSSCOMPILING_EMULATOR
  "${CMAKE_CURRENT_LIST_DIR}/wine-run.sh;${ZYL_MINGW_RUNTIME_DIRS};--")

# Tests are listed when CTest runs, not while building, so a build needs no Wine.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
