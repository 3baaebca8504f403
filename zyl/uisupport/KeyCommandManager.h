#pragma once

#include "zyl/Export.h"

#include "ryncore/utility/UTFString.h"

#include <cstdint>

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

    // The shortcut text of the last global key command bound to the command; false when
    // none is.
    bool GetShortcutString(std::int32_t inCommandID, ryncore::UTF16String& outText) const;

    KeyCommandManager(const KeyCommandManager&) = delete;
    KeyCommandManager& operator=(const KeyCommandManager&) = delete;

private:
    KeyCommandManager() = default;
};

} // namespace zyl::uisupport
