#pragma once

#include "zyl/Export.h"

#include "ryncore/utility/UTFString.h"

#include <cstdint>
#include <map>
#include <set>

namespace rynworkspace::workspace { class Workspace; }

namespace zyl::workspace {

class GenericPanelCreatorBase;

// The process-wide list of generic panel kinds, by tab type and by command. Creators
// enter themselves when made and leave when destroyed.
class ZYL_API GenericPanelRegistry
{
public:
    // The registry, made on first use and destroyed at process exit.
    static GenericPanelRegistry& GetInstance();

    GenericPanelRegistry(const GenericPanelRegistry&) = delete;
    GenericPanelRegistry& operator=(const GenericPanelRegistry&) = delete;

    // Enters inCreator under its tab type and its command id, replacing an earlier
    // creator of either; null does nothing.
    void RegisterPanelCreator(const GenericPanelCreatorBase* inCreator);
    // Removes inCreator wherever it is entered; called as a creator is destroyed.
    void UnregisterPanelCreator(const GenericPanelCreatorBase* inCreator);
    // Whether inCreator is registered and not yet destroyed.
    bool IsLive(const GenericPanelCreatorBase* inCreator) const;

    // Hands the workspace one tab creator per tab type, in the order of the tab types.
    void RegisterTabCreators(rynworkspace::workspace::Workspace& ioWorkspace) const;
    // The tab type of the creator registered for the command, into outTabType; false
    // (outTabType untouched) when there is none.
    bool GetTabTypeForCommand(std::int32_t inCommandID, ryncore::UTF8String& outTabType) const;

private:
    GenericPanelRegistry();
    ~GenericPanelRegistry();

    std::map<ryncore::UTF8String, const GenericPanelCreatorBase*> mByTabType;
    std::map<std::int32_t, const GenericPanelCreatorBase*> mByCommand;
    std::set<const GenericPanelCreatorBase*> mLive;
};

} // namespace zyl::workspace
