#include "zyl/app/AppBase.h"

#include "ryncore/config/ErrorManager.h"
#include "ryncore/debug/Trace.h"
#include "ryncore/filesupport/Dir.h"
#include "ryncore/filesupport/File.h"
#include "ryncore/proplist/PropListXML.h"
#include "rynworkspace/workspace/ManagerBase.h"

#include <exception>

namespace zyl::app {

namespace {

const char* const kPrivateDataKey = "__zYlPrivateData__";
const char* const kLastWorkspaceKey = "sLastSetWorkspace";

} // namespace

ryncore::proplist::PropList& AppBase::GetZylPrivateSettings()
{
    if (ryncore::proplist::PropList* existing = mAppSettings.GetSubList(kPrivateDataKey))
        return *existing;
    return mAppSettings.NewSubList(kPrivateDataKey);
}

ryncore::UTF16String AppBase::GetAppSettingsFileName() const
{
    return u"AppPrefs.xml";
}

ryncore::UTF16String AppBase::GetDefaultWorkspaceName() const
{
    return {};
}

ryncore::UTF16String AppBase::AppSettingsPath() const
{
    return ryncore::filesupport::File(ryncore::filesupport::Dir::PrefDir(), GetAppSettingsFileName()).FullPath();
}

// A missing file leaves the settings empty. One that cannot be read whole leaves them
// partly read and is set aside (and reported) before the next save can replace it; when
// it cannot even be set aside, the settings are not saved over it.
void AppBase::LoadAppSettings()
{
    try
    {
        mAppSettingsWritable = ryncore::proplist::utils::LoadPropListKeepingDamage(AppSettingsPath(), mAppSettings);
    }
    catch (const std::exception& error)
    {
        ryncore::debug::Trace(std::string("AppBase::LoadAppSettings: ") + error.what());
    }
}

// The old file is only replaced by a complete new one; where there was none, none is left
// (not even an empty one). A value XML cannot carry is left out so that it cannot block
// every later save; a failed save is reported through the error manager.
void AppBase::SaveAppSettings()
{
    if (!mAppSettingsWritable)
    {
        ryncore::debug::Trace("AppBase::SaveAppSettings: the unreadable preferences file is left as it is");
        return;
    }
    try
    {
        for (const ryncore::UTF8String& key :
            ryncore::proplist::utils::SavePropListLeavingOut(AppSettingsPath(), mAppSettings))
            ryncore::debug::Trace("AppBase::SaveAppSettings: left out " + key);
    }
    catch (const std::exception& error)
    {
        ryncore::config::ReportError(error);
    }
}

void AppBase::ApplyDefaultWorkspace()
{
    if (mWorkspaceManager == nullptr)
        return;
    mWorkspaceManager->ApplyDefaultMainWindowSize();
    if (!mRememberLastWorkspace)
        return;
    const ryncore::UTF16String name = LastWorkspaceToApply();
    if (!name.empty())
        mWorkspaceManager->SetCurrentWorkspace(name);
}

// The recorded last workspace when the manager still has it, else the host's default
// when the manager has that, else none.
ryncore::UTF16String AppBase::LastWorkspaceToApply()
{
    ryncore::UTF16String name;
    GetZylPrivateSettings().GetValue(kLastWorkspaceKey, name);
    if (!name.empty() && !mWorkspaceManager->HasNamedWorkspace(name))
        name.clear();
    if (name.empty())
    {
        name = GetDefaultWorkspaceName();
        if (!name.empty() && !mWorkspaceManager->HasNamedWorkspace(name))
            name.clear();
    }
    return name;
}

void AppBase::SaveDefaultWorkSpace()
{
    if (mWorkspaceManager == nullptr)
        return;
    if (mWorkspaceManager->HasCurrentWorkspace())
    {
        const ryncore::UTF16String name = mWorkspaceManager->GetCurrentWorkspace();
        mWorkspaceManager->SaveWorkspace(name);
        if (mRememberLastWorkspace)
            GetZylPrivateSettings().SetValue(kLastWorkspaceKey, name);
    }
    mWorkspaceManager->FlushManagerSettings();
}

} // namespace zyl::app
