#include "rynworkspace/workspace/ManagerBase.h"
#include "rynworkspace/workspace/PlatformMenuHelperBase.h"

#include "CallLog.h"

#include "ryncore/config/ErrorManager.h"
#include "ryncore/debug/Contract.h"
#include "ryncore/debug/Trace.h"
#include "ryncore/filesupport/Dir.h"
#include "ryncore/filesupport/File.h"
#include "ryncore/proplist/PropListXML.h"

#include <algorithm>
#include <exception>

namespace rynworkspace::workspace {

namespace {

const char* const kWorkspacesKey = "Workspaces";
const char* const kCurrentWorkspaceKey = "CurrentWorkspace";

ryncore::UTF16String SettingsFilePath()
{
    return ryncore::filesupport::File(ryncore::filesupport::Dir::PrefDir(), ManagerBase::GetSettingsFileName())
        .FullPath();
}

} // namespace

ManagerBase::ManagerBase()
{
    detail::LogCall("ManagerBase::ManagerBase()");
    LoadManagerSettings();
}

ManagerBase::~ManagerBase()
{
    detail::LogCall("ManagerBase::~ManagerBase()");
    for (PlatformMenuHelperBase* helper : mMenuHelpers)
        helper->mListedBy = nullptr;
}

// A file that cannot be read whole is set aside (and reported) before the next flush can
// replace it, and the workspaces read before the damage stay; one that cannot even be set
// aside is never written over.
void ManagerBase::LoadManagerSettings()
{
    try
    {
        ryncore::proplist::PropList settings;
        mFileWritable = ryncore::proplist::utils::LoadPropListKeepingDamage(SettingsFilePath(), settings);
        if (const ryncore::proplist::PropList* workspaces = settings.GetSubList(kWorkspacesKey))
        {
            for (const ryncore::UTF8String& key : workspaces->Keys())
                mNames.push_back(ryncore::utility::UTF8to16(key));
        }
        ryncore::UTF16String current;
        settings.GetValue(kCurrentWorkspaceKey, current);
        if (IsNamed(current))
            mCurrent = current;
    }
    catch (const std::exception& error)
    {
        ryncore::debug::Trace(std::string("ManagerBase: the workspaces cannot be read: ") + error.what());
    }
}

bool ManagerBase::IsNamed(const ryncore::UTF16String& inName) const
{
    return !inName.empty() && std::find(mNames.begin(), mNames.end(), inName) != mNames.end();
}

void ManagerBase::ApplyDefaultMainWindowSize()
{
    detail::LogCall("ManagerBase::ApplyDefaultMainWindowSize()");
}

bool ManagerBase::HasNamedWorkspace(const ryncore::UTF16String& inName) const
{
    detail::LogCall("ManagerBase::HasNamedWorkspace", inName);
    return IsNamed(inName);
}

void ManagerBase::SetCurrentWorkspace(const ryncore::UTF16String& inName)
{
    detail::LogCall("ManagerBase::SetCurrentWorkspace", inName);
    if (IsNamed(inName))
        mCurrent = inName;
}

bool ManagerBase::HasCurrentWorkspace() const
{
    detail::LogCall("ManagerBase::HasCurrentWorkspace()");
    return !mCurrent.empty();
}

ryncore::UTF16String ManagerBase::GetCurrentWorkspace() const
{
    detail::LogCall("ManagerBase::GetCurrentWorkspace()");
    return mCurrent;
}

void ManagerBase::SaveWorkspace(const ryncore::UTF16String& inName)
{
    detail::LogCall("ManagerBase::SaveWorkspace", inName);
    if (inName.empty() || IsNamed(inName))
        return;
    mNames.push_back(inName);
}

std::vector<ryncore::UTF16String> ManagerBase::GetWorkspaces() const
{
    detail::LogCall("ManagerBase::GetWorkspaces()");
    return mNames;
}

std::int32_t ManagerBase::GetNumberWorkspaces() const
{
    detail::LogCall("ManagerBase::GetNumberWorkspaces()");
    return static_cast<std::int32_t>(mNames.size());
}

void ManagerBase::CreateUserWorkspace(const ryncore::UTF16String& inName)
{
    detail::LogCall("ManagerBase::CreateUserWorkspace", inName);
    if (inName.empty() || IsNamed(inName))
        return;
    mNames.push_back(inName);
    mCurrent = inName;
}

void ManagerBase::DeleteUserWorkspace(const ryncore::UTF16String& inName)
{
    detail::LogCall("ManagerBase::DeleteUserWorkspace", inName);
    const auto at = std::find(mNames.begin(), mNames.end(), inName);
    if (inName.empty() || at == mNames.end())
        return;
    mNames.erase(at);
    if (mCurrent == inName)
        mCurrent.clear();
}

void ManagerBase::RevertWorkspace(const ryncore::UTF16String& inName)
{
    detail::LogCall("ManagerBase::RevertWorkspace", inName);
}

bool ManagerBase::FlushManagerSettings()
{
    detail::LogCall("ManagerBase::FlushManagerSettings()");
    if (!mFileWritable)
    {
        ryncore::debug::Trace("ManagerBase::FlushManagerSettings: the unreadable file is left as it is");
        return false;
    }
    ryncore::proplist::PropList settings;
    ryncore::proplist::PropList& workspaces = settings.NewSubList(kWorkspacesKey);
    for (const ryncore::UTF16String& name : mNames)
        workspaces.NewSubList(ryncore::utility::UTF16to8(name));
    if (!mCurrent.empty())
        settings.SetValue(kCurrentWorkspaceKey, mCurrent);
    try
    {
        // A name XML cannot carry is left out, so that it cannot block every later flush.
        for (const ryncore::UTF8String& key :
            ryncore::proplist::utils::SavePropListLeavingOut(SettingsFilePath(), settings))
            ryncore::debug::Trace("ManagerBase::FlushManagerSettings: left out " + key);
        return true;
    }
    catch (const std::exception& error)
    {
        ryncore::config::ReportError(error);
        return false;
    }
}

void ManagerBase::AddMenuHelper(PlatformMenuHelperBase* inHelper)
{
    RYN_REQUIRE(inHelper != nullptr);
    detail::LogCall("ManagerBase::AddMenuHelper()");
    if (inHelper->mListedBy == this)
        return;
    if (inHelper->mListedBy != nullptr)
        inHelper->mListedBy->RemoveMenuHelper(inHelper);
    mMenuHelpers.push_back(inHelper);
    inHelper->mListedBy = this;
}

void ManagerBase::RemoveMenuHelper(PlatformMenuHelperBase* inHelper)
{
    detail::LogCall("ManagerBase::RemoveMenuHelper()");
    const auto at = std::find(mMenuHelpers.begin(), mMenuHelpers.end(), inHelper);
    if (at == mMenuHelpers.end())
        return;
    mMenuHelpers.erase(at);
    inHelper->mListedBy = nullptr;
}

PlatformMenuHelperBase::PlatformMenuHelperBase(ManagerBase& inManager) : mManager(inManager)
{
    detail::LogCall("PlatformMenuHelperBase::PlatformMenuHelperBase()");
}

PlatformMenuHelperBase::~PlatformMenuHelperBase()
{
    detail::LogCall("PlatformMenuHelperBase::~PlatformMenuHelperBase()");
    if (mListedBy != nullptr)
        mListedBy->RemoveMenuHelper(this);
}

std::int32_t PlatformMenuHelperBase::CommandForWorkspace(const ryncore::UTF16String& inName) const
{
    const std::vector<ryncore::UTF16String>& names = mManager.GetWorkspaceNames();
    const auto at = std::find(names.begin(), names.end(), inName);
    if (at == names.end())
        return 0;
    return kFirstWorkspaceCommandID + static_cast<std::int32_t>(at - names.begin());
}

bool PlatformMenuHelperBase::IsWorkspaceCommand(std::int32_t inCommandID) const
{
    return !WorkspaceNameForCmd(inCommandID).empty();
}

ryncore::UTF16String PlatformMenuHelperBase::WorkspaceNameForCmd(std::int32_t inCommandID) const
{
    const std::vector<ryncore::UTF16String>& names = mManager.GetWorkspaceNames();
    const std::int64_t index = std::int64_t{inCommandID} - kFirstWorkspaceCommandID;
    if (index < 0 || index >= static_cast<std::int64_t>(names.size()))
        return {};
    return names[static_cast<std::size_t>(index)];
}

bool PlatformMenuHelperBase::HandleCommand(std::int32_t inCommandID)
{
    const ryncore::UTF16String name = WorkspaceNameForCmd(inCommandID);
    detail::LogCall("PlatformMenuHelperBase::HandleCommand", name);
    if (name.empty())
        return false;
    mManager.SetCurrentWorkspace(name);
    return true;
}

} // namespace rynworkspace::workspace
