#pragma once

#include "zyl/Export.h"
#include "zyl/app/AppActivationMessage.h"
#include "zyl/app/AppInitArgs.h"

#include "ryncore/proplist/PropList.h"
#include "ryncore/utility/UTFString.h"
#include "rynui/sharedui/RYNAboutDlog.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <memory>

#include <windows.h>

namespace ryncore::config { class ErrorManager; class Localizer; }
namespace ryncore::xml { class DocParserFactory; }
namespace rynui::ui { class KeyframeThemeEditor; }
namespace rynui::utility { class ResourceManager; class PictorImageResourceCache; }
namespace rynworkspace::workspace {
class Workspace;
class WorkspaceUIManager;
class PlatformMenuHelperBase;
class ManagerBase;
class BuiltInWorkspaceProviderBase;
}

namespace zyl::workspace { class Workspace; }

namespace zyl::app {

// The portable half of the application object. A host never derives from it directly:
// it derives from App (or a document application) and answers the pure questions.
// Initialize starts every service in a fixed order, Terminate stops them in reverse;
// each step is a hook the host may replace.
class ZYL_API AppBase
{
public:
    AppBase();
    virtual ~AppBase();

    // One application object per process: it is not copied.
    AppBase(const AppBase&) = delete;
    AppBase& operator=(const AppBase&) = delete;

    // Runs the event loop until the quit message.
    virtual void RunEventLoop() = 0;
    // Ends the loop when the application agrees (AppCanQuit).
    virtual void EndEventLoop() = 0;
    // Dispatches every waiting message, then returns; for a host's own modal loop.
    virtual void ModalPumpEventQueue() = 0;

    // Starts the platform and every service, makes the main window; answers whether
    // the main window was made. What a hook throws reaches the caller; Terminate then
    // deletes whatever was made.
    bool Initialize(AppInitArgs& inArgs);
    // Stops the services in reverse order and saves the preferences.
    void Terminate();

    rynworkspace::workspace::Workspace* GetWorkspace() const { return mWorkspace; }
    rynworkspace::workspace::ManagerBase* GetWorkspaceManager() const { return mWorkspaceManager; }
    rynworkspace::workspace::BuiltInWorkspaceProviderBase* GetWorkspaceProvider() const { return mWorkspaceProvider; }
    // The preferences; the host may keep its own entries here. Read at start-up from the
    // preferences file (one that cannot be read whole is kept beside it as
    // "<name>.damaged" and reported through the error manager) and written at shut-down,
    // where a value XML cannot carry is left out and a failed save is reported.
    ryncore::proplist::PropList& GetAppSettings() { return mAppSettings; }
    rynui::utility::ResourceManager* GetAppResourceManager() const { return mResourceManager.get(); }
    rynui::utility::PictorImageResourceCache* GetPictorImageCache() const { return mImageCache.get(); }
    rynworkspace::workspace::PlatformMenuHelperBase* GetPlatformMenuHelper() const { return mMenuHelper.get(); }
    rynworkspace::workspace::WorkspaceUIManager* GetWorkspaceUIManager() const { return mWorkspaceUIManager.get(); }

    // The main window's menu; null without a workspace manager or a main window.
    HMENU GetMainMenu() const;

    // Whether menus show each command's shortcut text (the default).
    void SetUpdateMenuItemShortcutsFromKeyCmdMgr(bool inShow) { mShowShortcutsInMenus = inShow; }
    bool GetUpdateMenuItemShortcutsFromKeyCmdMgr() const { return mShowShortcutsInMenus; }
    // From now on, menu items of commands at or above inFirstUserCommandID that no
    // handler answers for are disabled when their menu opens.
    static void AutoDisableUserCmds(std::int32_t inFirstUserCommandID);
    static bool IsAutoDisablingUserCmds();
    static std::int32_t GetFirstUserCommandID();

    // Whether the last workspace is recorded at the end and brought back at the next start.
    void SaveRestoreLastWorkspace(bool inRemember) { mRememberLastWorkspace = inRemember; }

    void OnIdle() { DoIdle(); }
    void AfterEventProcessed() { DoAfterEventProcessed(); }
    bool AppCanQuit() { return DoAppCanQuit(); }

    // The process-wide broadcaster of activation changes.
    static AppActivationBroadcaster& GetAppActivationNotifier();

protected:
    // Start-up hooks, in the order Initialize calls them. Each returns a new object that
    // the application owns from then on, or null where a service may be absent.
    virtual ryncore::config::ErrorManager* InitErrorManager(const AppInitArgs& inArgs) = 0;
    virtual ryncore::config::Localizer* InitLocalizer(const AppInitArgs& inArgs) = 0;
    virtual std::unique_ptr<ryncore::xml::DocParserFactory> InitParserFactory() = 0;
    // Default: the framework's workspace.
    virtual rynworkspace::workspace::Workspace* InitWorkspace(const AppInitArgs& inArgs);
    // Default: deletes the workspace.
    virtual void TerminateWorkspace();
    // Default: the UI library's editor with its standard settings.
    virtual rynui::ui::KeyframeThemeEditor* InitThemeEditor(const AppInitArgs& inArgs);
    virtual rynui::utility::ResourceManager* InitResourceManager(const AppInitArgs& inArgs) = 0;
    // Default: an empty cache.
    virtual rynui::utility::PictorImageResourceCache* InitImageCache(const AppInitArgs& inArgs);
    // Defaults: none.
    virtual rynworkspace::workspace::PlatformMenuHelperBase* InitWorkspaceMenuHelper(
        rynworkspace::workspace::ManagerBase& inManager);
    virtual rynworkspace::workspace::ManagerBase* InitWorkspaceManager();
    virtual rynworkspace::workspace::BuiltInWorkspaceProviderBase* InitWorkspaceProvider();
    virtual boost::intrusive_ptr<rynui::sharedui::RYNAboutDlog> GetNewSplashScreen();

    virtual void OSInitialize(const AppInitArgs& inArgs) = 0;
    virtual void OSTerminate() = 0;

    // The host's name, versions, company and build, handed to the core library first.
    virtual ryncore::UTF16String GetClientName() const = 0;
    virtual ryncore::UTF16String GetClientVersion() const = 0;
    virtual ryncore::UTF16String GetClientInternalVersion() const = 0;
    virtual ryncore::UTF16String GetCompanyName() const = 0;
    virtual ryncore::UTF16String GetClientBuildNumber() const = 0;

    // Makes the main window; false when it cannot be made.
    virtual bool InitApplication(const AppInitArgs& inArgs) = 0;
    virtual void TerminateApplication() = 0;
    // The host arranges its workspace.
    virtual void SetUpWorkspace(rynworkspace::workspace::Workspace* inWorkspace) = 0;

    // Applies the main window size and the last (or the host's default) workspace.
    virtual void ApplyDefaultWorkspace();
    // Saves the current workspace and records its name as the last one.
    virtual void SaveDefaultWorkSpace();
    // The host registers its commands; default: none.
    virtual void RegisterApplicationCommands();
    // Never called by the framework.
    virtual void MenubarCreateHook(HMENU inMenu);

    // The preferences sub-list the framework keeps its own entries in; made when absent.
    ryncore::proplist::PropList& GetZylPrivateSettings();

    void BeforeMenuPopup(HMENU inMenu) { DoBeforeMenuPopup(inMenu); }

private:
    // Default: quitting is allowed.
    virtual bool DoAppCanQuit();
    // Default: nothing.
    virtual void DoIdle();
    virtual void DoAfterEventProcessed();
    virtual void DoBeforeMenuPopup(HMENU inMenu);
    // The preferences file's name in the preferences folder: "AppPrefs.xml".
    virtual ryncore::UTF16String GetAppSettingsFileName() const;
    // The workspace to use when no last workspace applies; default: none.
    virtual ryncore::UTF16String GetDefaultWorkspaceName() const;

    void HandClientStringsToCore();
    void InstallErrorManager(ryncore::config::ErrorManager* inManager);
    void InstallLocalizer(ryncore::config::Localizer* inLocalizer);
    void InstallWorkspaceMenuHelper();
    void DeleteWorkspaceServices();
    void LoadAppSettings();
    void SaveAppSettings();
    ryncore::UTF16String AppSettingsPath() const;
    ryncore::UTF16String LastWorkspaceToApply();

    bool mShowShortcutsInMenus = true;
    rynworkspace::workspace::Workspace* mWorkspace = nullptr;
    std::unique_ptr<ryncore::config::ErrorManager> mErrorManager;
    std::unique_ptr<ryncore::config::Localizer> mLocalizer;
    std::unique_ptr<rynworkspace::workspace::WorkspaceUIManager> mWorkspaceUIManager;
    std::unique_ptr<rynui::utility::ResourceManager> mResourceManager;
    std::unique_ptr<rynui::utility::PictorImageResourceCache> mImageCache;
    std::unique_ptr<rynworkspace::workspace::PlatformMenuHelperBase> mMenuHelper;
    rynworkspace::workspace::ManagerBase* mWorkspaceManager = nullptr;
    rynworkspace::workspace::BuiltInWorkspaceProviderBase* mWorkspaceProvider = nullptr;
    ryncore::proplist::PropList mAppSettings;
    bool mRememberLastWorkspace = true;
    // False while a preferences file that could not be read stays in the file's place.
    bool mAppSettingsWritable = true;

    friend class zyl::workspace::Workspace;
};

} // namespace zyl::app
