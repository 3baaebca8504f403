/*
 * Brings an application's services up in a fixed order, holds them while it runs and takes them
 * down again. Initialize asks overridable Init hooks for each service, stores what they return and
 * ends with InitApplication, which makes the main window; Terminate runs the matching teardown.
 * The error manager and the localiser are also registered process-wide, so storing, registering
 * and deleting them go together. Several hooks return null by default, and the code using those
 * services checks for it. The user-command settings and the activation notifier belong to the
 * process, not to an object.
 */
#include "zyl/app/AppBase.h"

#include "zyl/uisupport/KeyCommandManager.h"
#include "zyl/workspace/Workspace.h"

#include "ryncore/config/ClientInfo.h"
#include "ryncore/config/ErrorManager.h"
#include "ryncore/config/Localizer.h"
#include "ryncore/console/ConsoleLogFile.h"
#include "ryncore/xml/XMLParser.h"
#include "rynui/sharedui/RYNAboutDlog.h"
#include "rynui/ui/Theme.h"
#include "rynui/utility/PictorImageResourceCache.h"
#include "rynui/utility/ResourceManager.h"
#include "rynworkspace/workspace/ManagerBase.h"
#include "rynworkspace/workspace/PlatformMenuHelperBase.h"
#include "rynworkspace/workspace/BuiltInWorkspaceProviderBase.h"
#include "rynworkspace/workspace/WorkspaceUIManager.h"

namespace zyl::app {

namespace {

// Process-wide pair written together by AutoDisableUserCmds; until that call the feature is off
// and the first id is 0.
bool sAutoDisableUserCmds = false;
std::int32_t sFirstUserCommandID = 0;

// The theme editor's standard settings, the UI library's own numbers.
constexpr std::int32_t kThemeEditorFirst = 310;
constexpr std::int32_t kThemeEditorSecond = 8;

} // namespace

AppBase::AppBase() = default;

AppBase::~AppBase()
{
    // A refused second application object must not unhook the first one's services.
    if (mLocalizer != nullptr && ryncore::config::Localizer::Get() == mLocalizer.get())
        ryncore::config::Localizer::Set(nullptr);
    if (mErrorManager != nullptr && ryncore::config::ErrorManager::Get() == mErrorManager.get())
        ryncore::config::ErrorManager::Set(nullptr);
    // After Terminate these pointers are null already and the resets do nothing; they do the work
    // when the object dies without it.
    mMenuHelper.reset();
    mImageCache.reset();
    mResourceManager.reset();
    mWorkspaceUIManager.reset();
    mLocalizer.reset();
    mErrorManager.reset();
}

// The order carries dependencies: the settings are loaded before InitApplication, where a document
// application restores its recent files from them, and the workspace exists by then because the
// main window is attached to it.
bool AppBase::Initialize(AppInitArgs& inArgs)
{
    OSInitialize(inArgs);
    HandClientStringsToCore();
    InstallErrorManager(InitErrorManager(inArgs));
    InstallLocalizer(InitLocalizer(inArgs));
    {
        // The block ends the factory pointer's life right after the hand-over, so anything the
        // call leaves in it is destroyed before the next step.
        std::unique_ptr<ryncore::xml::DocParserFactory> factory = InitParserFactory();
        ryncore::xml::SetParserFactory(factory);
    }
    mWorkspaceUIManager = std::make_unique<rynworkspace::workspace::WorkspaceUIManager>();
    mResourceManager.reset(InitResourceManager(inArgs));
    rynui::ui::Theme::Initialize(InitThemeEditor(inArgs));
    mImageCache.reset(InitImageCache(inArgs));
    LoadAppSettings();
    mWorkspace = InitWorkspace(inArgs);
    // The workspace is a counted UI node: hold a reference, so that a counted pointer
    // taken and dropped elsewhere never deletes it under us.
    if (mWorkspace != nullptr)
        intrusive_ptr_add_ref(mWorkspace);
    // The splash screen stays up on its own; our reference ends with start-up.
    const boost::intrusive_ptr<rynui::sharedui::RYNAboutDlog> splash = GetNewSplashScreen();
    if (splash != nullptr)
        splash->UI_Show(true);
    mWorkspaceProvider = InitWorkspaceProvider();
    mWorkspaceManager = InitWorkspaceManager();
    SetUpWorkspace(mWorkspace);
    RegisterApplicationCommands();
    uisupport::KeyCommandManager::Init();
    // On false the menu helper is skipped and the services made so far stay held.
    const bool madeMainWindow = InitApplication(inArgs);
    if (madeMainWindow)
        InstallWorkspaceMenuHelper();
    return madeMainWindow;
}

// TerminateApplication must precede SaveAppSettings: a document application writes its recent
// files into the settings there, and saving first would lose them. The error manager goes late
// because a failed save is reported through it.
void AppBase::Terminate()
{
    TerminateWorkspace();
    TerminateApplication();
    SaveAppSettings();
    mImageCache.reset();
    mResourceManager.reset();
    DeleteWorkspaceServices();
    rynui::ui::Theme::Terminate();
    mWorkspaceUIManager.reset();
    // Nothing may reach the localiser and the error manager once they are deleted.
    InstallLocalizer(nullptr);
    InstallErrorManager(nullptr);
    ryncore::console::ConsoleLogFile::Terminate();
}

void AppBase::HandClientStringsToCore()
{
    ryncore::config::SetClientName(GetClientName());
    ryncore::config::SetClientVersion(GetClientVersion());
    ryncore::config::SetClientInternalVersion(GetClientInternalVersion());
    ryncore::config::SetCompanyName(GetCompanyName());
    ryncore::config::SetClientBuildNumber(GetClientBuildNumber());
}

// Stores the manager (deleting a different one held before) and makes it the
// process-wide one; null clears both.
void AppBase::InstallErrorManager(ryncore::config::ErrorManager* inManager)
{
    // Resetting a unique_ptr to the pointer it already holds would delete the very object being
    // installed, so the same manager skips this block.
    if (inManager != mErrorManager.get())
    {
        // Unregistered before the deletion below, so the process-wide pointer does not refer to a
        // deleted manager in between.
        if (ryncore::config::ErrorManager::Get() == mErrorManager.get())
            ryncore::config::ErrorManager::Set(nullptr);
        mErrorManager.reset(inManager);
    }
    ryncore::config::ErrorManager::Set(inManager);
}

// Follows the same steps as InstallErrorManager: unregister the old one, delete it, then register
// the new one.
void AppBase::InstallLocalizer(ryncore::config::Localizer* inLocalizer)
{
    if (inLocalizer != mLocalizer.get())
    {
        if (ryncore::config::Localizer::Get() == mLocalizer.get())
            ryncore::config::Localizer::Set(nullptr);
        mLocalizer.reset(inLocalizer);
    }
    ryncore::config::Localizer::Set(inLocalizer);
}

// mMenuHelper keeps ownership and the manager gets only a raw pointer, which is why
// DeleteWorkspaceServices removes the helper from the manager before deleting it.
void AppBase::InstallWorkspaceMenuHelper()
{
    if (mWorkspaceManager == nullptr)
        return;
    mMenuHelper.reset(InitWorkspaceMenuHelper(*mWorkspaceManager));
    if (mMenuHelper != nullptr)
        mWorkspaceManager->AddMenuHelper(mMenuHelper.get());
}

// Clearing each pointer makes a second call harmless, since deleting null does nothing.
void AppBase::DeleteWorkspaceServices()
{
    if (mMenuHelper != nullptr)
    {
        if (mWorkspaceManager != nullptr)
            mWorkspaceManager->RemoveMenuHelper(mMenuHelper.get());
        mMenuHelper.reset();
    }
    delete mWorkspaceManager;
    mWorkspaceManager = nullptr;
    delete mWorkspaceProvider;
    mWorkspaceProvider = nullptr;
}

// Null when a link on the way is absent: no workspace or manager, no main top-level window, no
// platform window, or a window without a menu. After Terminate it is null too, because both
// members are cleared.
HMENU AppBase::GetMainMenu() const
{
    if (mWorkspace == nullptr || mWorkspaceManager == nullptr)
        return nullptr;
    const rynworkspace::workspace::TopLevelWindow* main = mWorkspace->GetMainTopLevelWindow();
    if (main == nullptr)
        return nullptr;
    const HWND window = main->GetPlatformWindow(true);
    return window != nullptr ? GetMenu(window) : nullptr;
}

void AppBase::AutoDisableUserCmds(std::int32_t inFirstUserCommandID)
{
    sAutoDisableUserCmds = true;
    sFirstUserCommandID = inFirstUserCommandID;
}

bool AppBase::IsAutoDisablingUserCmds()
{
    return sAutoDisableUserCmds;
}

std::int32_t AppBase::GetFirstUserCommandID()
{
    return sFirstUserCommandID;
}

AppActivationBroadcaster& AppBase::GetAppActivationNotifier()
{
    // Made once and never destroyed, so nothing broadcasts on a dead object at exit.
    static AppActivationBroadcaster* sNotifier = new AppActivationBroadcaster;
    return *sNotifier;
}

rynworkspace::workspace::Workspace* AppBase::InitWorkspace(const AppInitArgs&)
{
    return new workspace::Workspace;
}

// The member is cleared before the reference taken in Initialize is released, so code run by the
// workspace's destruction finds null here rather than a dying object.
void AppBase::TerminateWorkspace()
{
    rynworkspace::workspace::Workspace* workspace = mWorkspace;
    mWorkspace = nullptr;
    if (workspace != nullptr)
        intrusive_ptr_release(workspace);
}

// The result goes straight to Theme::Initialize; unlike the image cache, it is not kept in a
// member.
rynui::ui::KeyframeThemeEditor* AppBase::InitThemeEditor(const AppInitArgs&)
{
    return new rynui::ui::KeyframeThemeEditor(kThemeEditorFirst, kThemeEditorSecond);
}

rynui::utility::PictorImageResourceCache* AppBase::InitImageCache(const AppInitArgs&)
{
    return new rynui::utility::PictorImageResourceCache;
}

rynworkspace::workspace::PlatformMenuHelperBase* AppBase::InitWorkspaceMenuHelper(
    rynworkspace::workspace::ManagerBase&)
{
    return nullptr;
}

// With this default null, GetMainMenu returns null, no menu helper is installed, and applying or
// saving the default workspace returns at once.
rynworkspace::workspace::ManagerBase* AppBase::InitWorkspaceManager()
{
    return nullptr;
}

rynworkspace::workspace::BuiltInWorkspaceProviderBase* AppBase::InitWorkspaceProvider()
{
    return nullptr;
}

// An empty pointer means no splash screen; Initialize tests for it before showing one.
boost::intrusive_ptr<rynui::sharedui::RYNAboutDlog> AppBase::GetNewSplashScreen()
{
    return {};
}

void AppBase::RegisterApplicationCommands() {}

void AppBase::MenubarCreateHook(HMENU) {}

bool AppBase::DoAppCanQuit()
{
    return true;
}

void AppBase::DoIdle() {}

void AppBase::DoAfterEventProcessed() {}

void AppBase::DoBeforeMenuPopup(HMENU) {}

} // namespace zyl::app
