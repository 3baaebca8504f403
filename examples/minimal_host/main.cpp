// The least a host program does: derive its application from zyl::app::App, answer the
// questions the framework asks at start-up, and hand over control. This one shows a
// resource of its own, runs one menu command through its command chain from the first idle
// turn, then ends the loop.

#include "zyl/app/App.h"
#include "zyl/config/VersionString.h"

#include "ryncore/config/ErrorManager.h"
#include "ryncore/config/Localizer.h"
#include "ryncore/utility/UTFString.h"
#include "ryncore/xml/XMLParser.h"
#include "rynui/utility/ResourceManager.h"
#include "rynworkspace/workspace/TopLevelWindow.h"
#include "rynworkspace/workspace/Workspace.h"

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr std::int32_t kCmdHello = 1001;

// Win32 takes UTF-16 texts as WCHAR, which is wchar_t on Windows.
LPCWSTR Wide(const char16_t* inText)
{
    return reinterpret_cast<LPCWSTR>(inText);
}

// [minimal-app]
class MinimalApp : public zyl::app::App
{
    // The services only the host knows: the application owns what these return.
    ryncore::config::ErrorManager* InitErrorManager(const zyl::app::AppInitArgs&) override
    {
        return new ryncore::config::ErrorManager;
    }
    ryncore::config::Localizer* InitLocalizer(const zyl::app::AppInitArgs&) override
    {
        return new ryncore::config::Localizer;
    }
    std::unique_ptr<ryncore::xml::DocParserFactory> InitParserFactory() override
    {
        return std::make_unique<ryncore::xml::DocParserFactory>();
    }

    // Who the host is; the core library keeps these before anything else starts.
    ryncore::UTF16String GetClientName() const override { return u"Minimal Host"; }
    ryncore::UTF16String GetClientVersion() const override { return u"1.0"; }
    ryncore::UTF16String GetClientInternalVersion() const override { return u"1.0.0"; }
    ryncore::UTF16String GetCompanyName() const override { return u"Zyl Examples"; }
    ryncore::UTF16String GetClientBuildNumber() const override { return u"1"; }

    void SetUpWorkspace(rynworkspace::workspace::Workspace*) override {}

    // The application is the last link of every command chain.
    bool DoHandleCommand(std::int32_t inCommand) override
    {
        if (inCommand != kCmdHello)
            return false;
        std::printf("minimal host: the Hello command ran\n");
        return true;
    }
    bool DoCommandEnabled(std::int32_t inCommand, bool& ioEnabled, bool&, ryncore::UTF16String&) override
    {
        if (inCommand != kCmdHello)
            return false;
        ioEnabled = true;
        return true;
    }

    // The loop runs this whenever its queue is empty: a menu command first, then the end.
    void DoIdle() override
    {
        HWND window = GetWorkspace()->GetMainTopLevelWindow()->GetPlatformWindow(false);
        if (!mCommandSent)
        {
            mCommandSent = true;
            PostMessageW(window, WM_COMMAND, kCmdHello, 0);
        }
        else
        {
            EndEventLoop();
        }
    }

    bool mCommandSent = false;
};
// [minimal-app end]

} // namespace

// [main]
int main()
{
    MinimalApp app;
    zyl::app::AppInitArgs args;
    args.mAppInstance = GetModuleHandleW(nullptr);
    args.mResourceInstance = args.mAppInstance;
    args.mWindowClassName = Wide(u"ZylMinimalHost");
    args.mMenuName = nullptr;
    args.mIconName = nullptr;

    std::printf("minimal host: zyl %s\n", ryncore::utility::UTF16to8(zyl::config::GetVersionString()).c_str());
    if (!app.Initialize(args))
    {
        std::printf("minimal host: the main window could not be made\n");
        app.Terminate();
        return 1;
    }
    std::printf("minimal host: started\n");
    // The application's resource manager serves the program's own resources.
    const std::string greeting = app.GetAppResourceManager()->GetBinary(u"GREETING", "txt");
    std::printf("minimal host: %s", greeting.c_str());
    app.RunEventLoop();
    app.Terminate();
    std::printf("minimal host: done\n");
    return 0;
}
// [main end]
