#include "zyl/uisupport/KeyCommandManager.h"

namespace zyl::uisupport {

namespace {

bool sRoutingOn = false;

} // namespace

KeyCommandManager& KeyCommandManager::Get()
{
    static KeyCommandManager sManager;
    return sManager;
}

void KeyCommandManager::Init()
{
    sRoutingOn = true;
}

bool KeyCommandManager::IsRoutingOn()
{
    return sRoutingOn;
}

bool KeyCommandManager::GetShortcutString(std::int32_t, ryncore::UTF16String&) const
{
    return false;
}

} // namespace zyl::uisupport
