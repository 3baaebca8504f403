#pragma once

#include "rynworkspace/Export.h"

#include "ryncore/utility/UTFString.h"

#include <cstdint>
#include <vector>

namespace rynworkspace::workspace {

class PlatformMenuHelperBase;

// Keeps the user's named workspaces and which one is current. They live in one
// property-list file, "Workspaces.xml" in the preferences folder (Dir::PrefDir), read
// when the manager is made and written by FlushManagerSettings: the sub-list
// "Workspaces" holds one record per workspace keyed by its name (in UTF-8), in the order
// the workspaces were first saved, and "CurrentWorkspace" the current one's name. A name
// is only ever a key in that file, never a path. The host may derive from it; the
// application owns it.
class RYNWORKSPACE_API ManagerBase
{
public:
    // Reads the file; a missing one gives no workspaces. One that cannot be read whole
    // gives the workspaces read before the damage, and is set aside ("Workspaces.xml.damaged")
    // and reported through the error manager, so that no flush writes over it.
    ManagerBase();
    virtual ~ManagerBase();

    ManagerBase(const ManagerBase&) = delete;
    ManagerBase& operator=(const ManagerBase&) = delete;

    // The file's name in the preferences folder.
    static const char16_t* GetSettingsFileName() { return u"Workspaces.xml"; }

    // Sizes the main window as a new workspace has it; the stand-in keeps no window
    // sizes, so nothing changes.
    virtual void ApplyDefaultMainWindowSize();

    // Whether a workspace of exactly this name was saved.
    virtual bool HasNamedWorkspace(const ryncore::UTF16String& inName) const;
    // Makes the named workspace the current one; a name that no workspace has leaves the
    // current one as it is.
    virtual void SetCurrentWorkspace(const ryncore::UTF16String& inName);
    virtual bool HasCurrentWorkspace() const;
    // The current workspace's name; empty when there is none.
    virtual ryncore::UTF16String GetCurrentWorkspace() const;
    // Records the workspace under inName, adding the name when it is new. An empty name
    // names no workspace and is ignored.
    virtual void SaveWorkspace(const ryncore::UTF16String& inName);
    // Writes the file, whole or not at all, leaving out names that XML cannot carry (with
    // a trace line). False when it could not be written (reported through the error
    // manager) or when an unreadable file could not be set aside; the old file then stays
    // as it was.
    virtual bool FlushManagerSettings();

    // The named workspaces, in the order they were first saved.
    const std::vector<ryncore::UTF16String>& GetWorkspaceNames() const { return mNames; }
    // The same names as a copy, and how many there are.
    virtual std::vector<ryncore::UTF16String> GetWorkspaces() const;
    virtual std::int32_t GetNumberWorkspaces() const;

    // Saves the current arrangement as a user workspace called inName and makes it the
    // current one. An empty name, or one already taken, changes nothing.
    virtual void CreateUserWorkspace(const ryncore::UTF16String& inName);
    // Forgets the named workspace; when it was the current one there is none after. A
    // name that no workspace has is ignored.
    virtual void DeleteUserWorkspace(const ryncore::UTF16String& inName);
    // Puts the named workspace back to the layout it was saved with; the stand-in keeps
    // no layouts, so only the call is recorded.
    virtual void RevertWorkspace(const ryncore::UTF16String& inName);

    // Lists a menu helper (not owned; listed once). A helper listed by another manager
    // moves here. Null is a broken contract.
    virtual void AddMenuHelper(PlatformMenuHelperBase* inHelper);
    // Drops a helper from the list; one not listed is ignored.
    virtual void RemoveMenuHelper(PlatformMenuHelperBase* inHelper);
    const std::vector<PlatformMenuHelperBase*>& GetMenuHelpers() const { return mMenuHelpers; }

private:
    void LoadManagerSettings();
    bool IsNamed(const ryncore::UTF16String& inName) const;

    std::vector<ryncore::UTF16String> mNames;
    ryncore::UTF16String mCurrent;
    std::vector<PlatformMenuHelperBase*> mMenuHelpers;
    bool mFileWritable = true;
};

} // namespace rynworkspace::workspace
