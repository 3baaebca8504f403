#pragma once

// Win32's wide characters are char16_t off Windows and a wchar_t of the same width on
// Windows: the framework's UTF-16 texts change pointer type here on their way to Win32,
// and nowhere else. Internal to the framework.

#include <windows.h>

namespace zyl::utility {

inline LPWSTR AsWide(char16_t* inText)
{
    return reinterpret_cast<LPWSTR>(inText);
}

inline LPCWSTR AsWide(const char16_t* inText)
{
    return reinterpret_cast<LPCWSTR>(inText);
}

} // namespace zyl::utility
