/*
 * Keeps creators in two maps for lookup and in a set of live ones. A creator replaced in a map
 * stays in the set until it is destroyed, so tab creators made from it go on working.
 */
#include "zyl/workspace/GenericPanelRegistry.h"
#include "zyl/workspace/GenericPanelCreatorBase.h"

#include "rynworkspace/workspace/Workspace.h"

namespace zyl::workspace {

namespace {

// Drops the entries of inMap that point at inCreator.
template <class Map>
void EraseCreator(Map& ioMap, const GenericPanelCreatorBase* inCreator)
{
    for (auto at = ioMap.begin(); at != ioMap.end();)
        at = at->second == inCreator ? ioMap.erase(at) : std::next(at);
}

} // namespace

GenericPanelRegistry::GenericPanelRegistry() = default;

GenericPanelRegistry::~GenericPanelRegistry() = default;

GenericPanelRegistry& GenericPanelRegistry::GetInstance()
{
    // A static creator's constructor calls this, so the registry is complete before that creator
    // is and is destroyed after it; the creator can still unregister at exit.
    static GenericPanelRegistry sRegistry;
    return sRegistry;
}

void GenericPanelRegistry::RegisterPanelCreator(const GenericPanelCreatorBase* inCreator)
{
    if (inCreator == nullptr)
        return;
    // The maps are replaced separately: if A has type "x" and command 5, and B then enters with
    // "x" and 6, "x" leads to B while 5 still leads to A.
    mByTabType[inCreator->GetTabType()] = inCreator;
    mByCommand[inCreator->GetCommandID()] = inCreator;
    mLive.insert(inCreator);
}

void GenericPanelRegistry::UnregisterPanelCreator(const GenericPanelCreatorBase* inCreator)
{
    // Erases by address, not by key, so a replaced creator does not take its successor's entry
    // with it.
    EraseCreator(mByTabType, inCreator);
    EraseCreator(mByCommand, inCreator);
    mLive.erase(inCreator);
}

bool GenericPanelRegistry::IsLive(const GenericPanelCreatorBase* inCreator) const
{
    return mLive.count(inCreator) != 0;
}

void GenericPanelRegistry::RegisterTabCreators(rynworkspace::workspace::Workspace& ioWorkspace) const
{
    for (const auto& [tabType, creator] : mByTabType)
        ioWorkspace.RegisterTabCreator(creator->NewTabCreator().release());
}

bool GenericPanelRegistry::GetTabTypeForCommand(std::int32_t inCommandID, ryncore::UTF8String& outTabType) const
{
    const auto at = mByCommand.find(inCommandID);
    if (at == mByCommand.end())
        return false;
    outTabType = at->second->GetTabType();
    return true;
}

} // namespace zyl::workspace
