#pragma once

// A host application for the application tests: every hook logs its name and can be
// steered, and the services it hands over are the stand-ins' own.

#include "zyl/app/App.h"

#include "ryncore/config/ErrorManager.h"
#include "ryncore/config/Localizer.h"
#include "ryncore/xml/XMLParser.h"
#include "rynworkspace/workspace/ManagerBase.h"
#include "rynworkspace/workspace/PlatformMenuHelperBase.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <functional>
#include <string>
#include <vector>

namespace apptest {

// Each test process gets a fresh preferences folder.
inline std::filesystem::path MakePrefsDir()
{
    const auto base = std::filesystem::temp_directory_path();
    std::random_device random;
    for (;;)
    {
        auto dir = base / ("zyl-app-test-" + std::to_string(random()));
        if (!std::filesystem::create_directory(dir))
            continue;
#if defined(_WIN32)
        _putenv_s("ZYL_PREFS_DIR", dir.string().c_str());
#else
        ::setenv("ZYL_PREFS_DIR", dir.string().c_str(), 1);
#endif
        return dir;
    }
}

struct Log
{
    std::vector<std::string> entries;
    void Add(const std::string& inEntry) { entries.push_back(inEntry); }
    bool Has(const std::string& inEntry) const
    {
        return std::find(entries.begin(), entries.end(), inEntry) != entries.end();
    }
    std::ptrdiff_t Count(const std::string& inEntry) const
    {
        return std::count(entries.begin(), entries.end(), inEntry);
    }
};

// Keeps what the protected call caught.
class RecordingErrorManager : public ryncore::config::ErrorManager
{
public:
    explicit RecordingErrorManager(Log& inLog) : mLog(inLog) {}

private:
    void DoHandleError(const std::exception* inError) override
    {
        mLog.Add(std::string("error: ") + (inError != nullptr ? inError->what() : "unknown"));
    }

    Log& mLog;
};

class TestManager : public rynworkspace::workspace::ManagerBase
{
public:
    explicit TestManager(Log& inLog) : mLog(inLog) {}
    ~TestManager() override { mLog.Add("~TestManager"); }

    void SaveWorkspace(const ryncore::UTF16String& inName) override
    {
        mLog.Add("SaveWorkspace");
        ManagerBase::SaveWorkspace(inName);
    }

private:
    Log& mLog;
};

class TestMenuHelper : public rynworkspace::workspace::PlatformMenuHelperBase
{
public:
    TestMenuHelper(rynworkspace::workspace::ManagerBase& inManager, Log& inLog)
        : PlatformMenuHelperBase(inManager), mLog(inLog)
    {
    }
    ~TestMenuHelper() override { mLog.Add("~TestMenuHelper"); }

private:
    Log& mLog;
};

class TestApp : public zyl::app::App
{
public:
    Log log;
    bool makeManager = false;
    bool canQuit = true;
    bool initApplicationResult = true;
    std::string throwIn;
    std::function<void()> onIdle;
    std::function<bool(std::int32_t)> onCommand;

    ryncore::config::ErrorManager* InstalledErrorManager() const { return mErrorManager; }

protected:
    ryncore::config::ErrorManager* InitErrorManager(const zyl::app::AppInitArgs&) override
    {
        Step("InitErrorManager");
        mErrorManager = new RecordingErrorManager(log);
        return mErrorManager;
    }
    ryncore::config::Localizer* InitLocalizer(const zyl::app::AppInitArgs&) override
    {
        Step("InitLocalizer");
        return new ryncore::config::Localizer;
    }
    std::unique_ptr<ryncore::xml::DocParserFactory> InitParserFactory() override
    {
        Step("InitParserFactory");
        return std::make_unique<ryncore::xml::DocParserFactory>();
    }
    rynworkspace::workspace::Workspace* InitWorkspace(const zyl::app::AppInitArgs& inArgs) override
    {
        Step("InitWorkspace");
        return App::InitWorkspace(inArgs);
    }
    void TerminateWorkspace() override
    {
        Step("TerminateWorkspace");
        App::TerminateWorkspace();
    }
    rynui::ui::KeyframeThemeEditor* InitThemeEditor(const zyl::app::AppInitArgs& inArgs) override
    {
        Step("InitThemeEditor");
        return App::InitThemeEditor(inArgs);
    }
    rynui::utility::ResourceManager* InitResourceManager(const zyl::app::AppInitArgs& inArgs) override
    {
        Step("InitResourceManager");
        return App::InitResourceManager(inArgs);
    }
    rynui::utility::PictorImageResourceCache* InitImageCache(const zyl::app::AppInitArgs& inArgs) override
    {
        Step("InitImageCache");
        return App::InitImageCache(inArgs);
    }
    rynworkspace::workspace::PlatformMenuHelperBase* InitWorkspaceMenuHelper(
        rynworkspace::workspace::ManagerBase& inManager) override
    {
        Step("InitWorkspaceMenuHelper");
        return new TestMenuHelper(inManager, log);
    }
    rynworkspace::workspace::ManagerBase* InitWorkspaceManager() override
    {
        Step("InitWorkspaceManager");
        return makeManager ? new TestManager(log) : nullptr;
    }
    rynworkspace::workspace::BuiltInWorkspaceProviderBase* InitWorkspaceProvider() override
    {
        Step("InitWorkspaceProvider");
        return nullptr;
    }
    boost::intrusive_ptr<rynui::sharedui::RYNAboutDlog> GetNewSplashScreen() override
    {
        Step("GetNewSplashScreen");
        return {};
    }
    void OSInitialize(const zyl::app::AppInitArgs& inArgs) override
    {
        Step("OSInitialize");
        App::OSInitialize(inArgs);
    }
    ryncore::UTF16String GetClientName() const override { return Answer("GetClientName", u"TestHost"); }
    ryncore::UTF16String GetClientVersion() const override { return Answer("GetClientVersion", u"2.1"); }
    ryncore::UTF16String GetClientInternalVersion() const override { return Answer("GetClientInternalVersion", u"2.1.7"); }
    ryncore::UTF16String GetCompanyName() const override { return Answer("GetCompanyName", u"Test Company"); }
    ryncore::UTF16String GetClientBuildNumber() const override { return Answer("GetClientBuildNumber", u"77"); }
    bool InitApplication(const zyl::app::AppInitArgs& inArgs) override
    {
        Step("InitApplication");
        return App::InitApplication(inArgs) && initApplicationResult;
    }
    void TerminateApplication() override
    {
        Step("TerminateApplication");
        App::TerminateApplication();
    }
    void SetUpWorkspace(rynworkspace::workspace::Workspace*) override { Step("SetUpWorkspace"); }
    void ApplyDefaultWorkspace() override
    {
        Step("ApplyDefaultWorkspace");
        App::ApplyDefaultWorkspace();
    }
    void SaveDefaultWorkSpace() override
    {
        Step("SaveDefaultWorkSpace");
        App::SaveDefaultWorkSpace();
    }
    void RegisterApplicationCommands() override { Step("RegisterApplicationCommands"); }

    bool DoHandleCommand(std::int32_t inCommand) override
    {
        log.Add("command " + std::to_string(inCommand));
        return onCommand ? onCommand(inCommand) : false;
    }
    bool DoCommandEnabled(std::int32_t, bool&, bool&, ryncore::UTF16String&) override { return false; }

private:
    bool DoAppCanQuit() override
    {
        log.Add("AppCanQuit");
        return canQuit;
    }
    void DoIdle() override
    {
        log.Add("idle");
        if (onIdle)
            onIdle();
    }

    void Step(const std::string& inName)
    {
        log.Add(inName);
        if (throwIn == inName)
            throw std::runtime_error("refused by " + inName);
    }
    ryncore::UTF16String Answer(const char* inName, const char16_t* inValue) const
    {
        const_cast<TestApp*>(this)->Step(inName);
        return inValue;
    }

    ryncore::config::ErrorManager* mErrorManager = nullptr;
};

// The arguments a host passes: no title, so the class name is the title.
inline zyl::app::AppInitArgs MakeArgs()
{
    zyl::app::AppInitArgs args;
    args.mAppInstance = GetModuleHandleW(nullptr);
    args.mResourceInstance = args.mAppInstance;
    args.mWindowClassName = reinterpret_cast<LPCWSTR>(u"ZylTestHost");
    args.mMenuName = nullptr;
    args.mIconName = reinterpret_cast<LPCWSTR>(u"AppIcon");
    return args;
}

} // namespace apptest
