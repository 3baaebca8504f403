#pragma once

// RYNUI_API marks what the rynui library exports.
#if defined(_WIN32)
#  if defined(RYNUI_BUILD)
#    define RYNUI_API __declspec(dllexport)
#  else
#    define RYNUI_API __declspec(dllimport)
#  endif
#else
#  define RYNUI_API __attribute__((visibility("default")))
#endif
