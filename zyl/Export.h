#pragma once

// ZYL_API marks what the framework library exports to host programs.
#if defined(_WIN32)
#  if defined(ZYL_BUILD)
#    define ZYL_API __declspec(dllexport)
#  else
#    define ZYL_API __declspec(dllimport)
#  endif
#else
#  define ZYL_API __attribute__((visibility("default")))
#endif
