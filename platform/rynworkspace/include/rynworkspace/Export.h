#pragma once

// RYNWORKSPACE_API marks what the rynworkspace library exports.
#if defined(_WIN32)
#  if defined(RYNWORKSPACE_BUILD)
#    define RYNWORKSPACE_API __declspec(dllexport)
#  else
#    define RYNWORKSPACE_API __declspec(dllimport)
#  endif
#else
#  define RYNWORKSPACE_API __attribute__((visibility("default")))
#endif
