#pragma once

#include "zyl/Export.h"

namespace zyl::uisupport {

// The process-wide keeper of key commands and the router of keys that nothing else
// wanted. Routing is off until Init.
class ZYL_API KeyCommandManager
{
public:
    // The manager, made on first use and kept until the process ends.
    static KeyCommandManager& Get();
    // Switches key routing on; start-up calls it once the commands are registered.
    static void Init();
    static bool IsRoutingOn();

    KeyCommandManager(const KeyCommandManager&) = delete;
    KeyCommandManager& operator=(const KeyCommandManager&) = delete;

private:
    KeyCommandManager() = default;
};

} // namespace zyl::uisupport
