#pragma once

#include "zyl/Export.h"

#include <windows.h>

namespace zyl::app {

// What the host hands to AppBase::Initialize: where its window class, menu, icon and
// resources come from. Copied member by member.
struct ZYL_API AppInitArgs
{
    // Every field starts null; the host fills in what it has.
    AppInitArgs();

    // Registers the window class, creates the main window, starts the UI library's
    // windowing and is handed to the workspace.
    HINSTANCE mAppInstance;
    // Source of the window icon and of the application's resource manager.
    HINSTANCE mResourceInstance;
    // The main window's class; also its title when mTitle is null.
    LPCWSTR mWindowClassName;
    // The window class's menu: a name or a resource id (MAKEINTRESOURCEW).
    LPCWSTR mMenuName;
    // The window icon, loaded from mResourceInstance.
    LPCWSTR mIconName;
    // The main window's title, or null.
    LPCWSTR mTitle;
};

} // namespace zyl::app
