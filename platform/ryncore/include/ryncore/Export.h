#pragma once

// RYNCORE_API marks what the ryncore library exports.
#if defined(_WIN32)
#  if defined(RYNCORE_BUILD)
#    define RYNCORE_API __declspec(dllexport)
#  else
#    define RYNCORE_API __declspec(dllimport)
#  endif
#else
#  define RYNCORE_API __attribute__((visibility("default")))
#endif
