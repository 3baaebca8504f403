// The sample host: a small application on the framework. It starts up, runs a scripted
// session through the real event loop (each idle turn posts the next step, as a user's
// actions would arrive), handles menu commands through its command chain and an
// attachment, refuses the first close and accepts the second, then shuts down. Each
// step says what happened.

#include "zyl/app/App.h"
#include "zyl/uisupport/CommandAttachment.h"

#include "ryncore/config/ErrorManager.h"
#include "ryncore/config/Localizer.h"
#include "ryncore/utility/UTFString.h"
#include "ryncore/xml/XMLParser.h"
#include "rynworkspace/workspace/ManagerBase.h"
#include "rynworkspace/workspace/TopLevelWindow.h"
#include "rynworkspace/workspace/Workspace.h"

#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr std::int32_t kCmdNewClip = 1001;
constexpr std::int32_t kCmdPlay = 1002;
constexpr std::int32_t kCmdUnknown = 1999;

// Window-class and title strings as Win32 takes them.
LPCWSTR Wide(const char16_t* inText)
{
    return reinterpret_cast<LPCWSTR>(inText);
}

// Reports what the loop's protected call caught.
class SampleErrorManager : public ryncore::config::ErrorManager
{
    void DoHandleError(const std::exception* inError) override
    {
        std::printf("  error caught by the error manager: %s\n", inError != nullptr ? inError->what() : "unknown");
    }
};

// Keeps the default workspace so that saving it shows.
class SampleWorkspaceManager : public rynworkspace::workspace::ManagerBase
{
public:
    SampleWorkspaceManager()
    {
        SaveWorkspace(u"Editing");
        SetCurrentWorkspace(u"Editing");
    }

    void SaveWorkspace(const ryncore::UTF16String& inName) override
    {
        std::printf("  workspace \"%s\" saved\n", ryncore::utility::UTF16to8(inName).c_str());
        ManagerBase::SaveWorkspace(inName);
    }
};

// The transport commands live in an attachment, not in the application class.
class TransportAttachment : public zyl::uisupport::CommandAttachment
{
    bool DoHandleCommand(std::int32_t inCommand) override
    {
        if (inCommand != kCmdPlay)
            return false;
        std::printf("  the transport attachment plays\n");
        return true;
    }

    bool DoCommandEnabled(std::int32_t inCommand, bool& outEnabled, bool&, ryncore::UTF16String&) override
    {
        if (inCommand != kCmdPlay)
            return false;
        outEnabled = true;
        return true;
    }
};

class SampleApp : public zyl::app::App
{
public:
    SampleApp() { AddAttachment(&mTransport); }
    ~SampleApp() override { RemoveAttachment(&mTransport); }

private:
    ryncore::config::ErrorManager* InitErrorManager(const zyl::app::AppInitArgs&) override
    {
        std::printf("  error manager made\n");
        return new SampleErrorManager;
    }
    ryncore::config::Localizer* InitLocalizer(const zyl::app::AppInitArgs&) override { return new ryncore::config::Localizer; }
    std::unique_ptr<ryncore::xml::DocParserFactory> InitParserFactory() override
    {
        return std::make_unique<ryncore::xml::DocParserFactory>();
    }
    rynworkspace::workspace::ManagerBase* InitWorkspaceManager() override
    {
        std::printf("  workspace manager made\n");
        return new SampleWorkspaceManager;
    }
    ryncore::UTF16String GetClientName() const override { return u"Zyl Sample"; }
    ryncore::UTF16String GetClientVersion() const override { return u"1.0"; }
    ryncore::UTF16String GetClientInternalVersion() const override { return u"1.0.0"; }
    ryncore::UTF16String GetCompanyName() const override { return u"Zyl Samples"; }
    ryncore::UTF16String GetClientBuildNumber() const override { return u"1"; }
    void SetUpWorkspace(rynworkspace::workspace::Workspace*) override { std::printf("  workspace set up\n"); }
    void RegisterApplicationCommands() override { std::printf("  commands registered\n"); }

    bool DoHandleCommand(std::int32_t inCommand) override
    {
        if (inCommand != kCmdNewClip)
            return false;
        std::printf("  the application makes a new clip\n");
        return true;
    }
    bool DoCommandEnabled(std::int32_t inCommand, bool& outEnabled, bool&, ryncore::UTF16String&) override
    {
        if (inCommand != kCmdNewClip)
            return false;
        outEnabled = true;
        return true;
    }

    bool DoAppCanQuit() override
    {
        const bool agree = ++mQuitQuestions > 1;
        std::printf("  asked whether it may quit: %s\n", agree ? "yes" : "no, a clip is still unsaved");
        return agree;
    }

    void DoIdle() override
    {
        if (mNextStep >= Script().size())
            return;
        std::printf("idle: %s\n", Script()[mNextStep].first);
        Script()[mNextStep++].second();
    }

    HWND MainWindow() const
    {
        return GetWorkspace()->GetMainTopLevelWindow()->GetPlatformWindow(false);
    }

    using Step = std::pair<const char*, std::function<void()>>;
    const std::vector<Step>& Script()
    {
        static const std::vector<Step> script = {
            {"the user chooses New Clip", [this] { PostMessageW(MainWindow(), WM_COMMAND, kCmdNewClip, 0); }},
            {"the user chooses Play", [this] { PostMessageW(MainWindow(), WM_COMMAND, kCmdPlay, 0); }},
            {"the user chooses a command nobody handles", [this] { PostMessageW(MainWindow(), WM_COMMAND, kCmdUnknown, 0); }},
            {"the user closes the window", [this] { PostMessageW(MainWindow(), WM_CLOSE, 0, 0); }},
            {"the user closes the window again", [this] { PostMessageW(MainWindow(), WM_CLOSE, 0, 0); }},
        };
        return script;
    }

    TransportAttachment mTransport;
    std::size_t mNextStep = 0;
    int mQuitQuestions = 0;
};

} // namespace

int main()
{
    SampleApp app;
    zyl::app::AppInitArgs args;
    args.mAppInstance = GetModuleHandleW(nullptr);
    args.mResourceInstance = args.mAppInstance;
    args.mWindowClassName = Wide(u"ZylSampleWindow");
    args.mTitle = Wide(u"Zyl Sample");

    std::printf("start-up:\n");
    if (!app.Initialize(args))
    {
        std::printf("  the main window could not be made\n");
        app.Terminate();
        return 1;
    }
    std::printf("  main window shown\n");
    std::printf("event loop:\n");
    app.RunEventLoop();
    std::printf("shut-down:\n");
    app.Terminate();
    std::printf("  done\n");
    return 0;
}
