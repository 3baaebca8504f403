// The sample host: a small application on the framework. It reads its commands from a
// command-registry file and its shortcuts from a key map, starts up, runs a scripted
// session through the real event loop (each idle turn performs the next step, as a
// user's actions would arrive): menu commands through its command chain and an
// attachment, keystrokes routed to commands (one of them disabled, which still consumes
// its key), a menu opening with its states and shortcut texts, a refused and an accepted
// close; then it shuts down. Each step says what happened.

#include "zyl/app/App.h"
#include "zyl/uisupport/CommandAttachment.h"
#include "zyl/uisupport/CommandRegistry.h"
#include "zyl/uisupport/KeyCommandManager.h"

#include "ryncore/config/ErrorManager.h"
#include "ryncore/config/Localizer.h"
#include "ryncore/filesupport/File.h"
#include "ryncore/utility/UTFString.h"
#include "ryncore/xml/XMLParser.h"
#include "rynworkspace/workspace/ManagerBase.h"
#include "rynworkspace/workspace/TopLevelWindow.h"
#include "rynworkspace/workspace/Workspace.h"
#include "rynui/ui/KeyboardEvent.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kCmdNewClip = 1001;
constexpr std::int32_t kCmdPlay = 1002;
constexpr std::int32_t kCmdRecord = 1003;
constexpr std::int32_t kCmdUnknown = 1999;

// The folder the sample's data files were copied to: the program's own.
std::filesystem::path gDataFolder;

ryncore::filesupport::File DataFile(const char* inName)
{
    return ryncore::filesupport::File(ryncore::utility::UTF8to16((gDataFolder / inName).string()));
}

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
        if (inCommand == kCmdPlay)
            std::printf("  the transport attachment plays\n");
        else if (inCommand == kCmdRecord)
            std::printf("  the transport attachment records\n");
        else
            return false;
        return true;
    }

    // Play is always possible; Record needs an armed track, and none is.
    bool DoCommandEnabled(std::int32_t inCommand, bool& outEnabled, bool& outChecked, ryncore::UTF16String&) override
    {
        if (inCommand != kCmdPlay && inCommand != kCmdRecord)
            return false;
        outEnabled = inCommand == kCmdPlay;
        outChecked = false;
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

    void RegisterApplicationCommands() override
    {
        auto& registry = zyl::uisupport::CommandRegistry::Get();
        registry.LoadFromFile(DataFile("sample-commands.xml"));
        std::size_t count = 0;
        for (auto at = registry.RegistryBegin(); at != registry.RegistryEnd(); ++at)
            ++count;
        std::printf("  %zu commands read from the command registry\n", count);
    }

    bool InitApplication(const zyl::app::AppInitArgs& inArgs) override
    {
        // Key maps name commands by their registry names: the registry is filled by now.
        zyl::uisupport::KeyCommandManager::Get().LoadKeyMappings(DataFile("sample-keymap.xml"));
        std::printf("  key map read\n");
        if (!App::InitApplication(inArgs))
            return false;
        SetMenu(MainWindow(), BuildMenuBar());
        return true;
    }

    HMENU BuildMenuBar()
    {
        mTransportMenu = CreatePopupMenu();
        AppendMenuW(mTransportMenu, MF_STRING, kCmdPlay, Wide(u"Play"));
        AppendMenuW(mTransportMenu, MF_STRING, kCmdRecord, Wide(u"Record"));
        AppendMenuW(mTransportMenu, MF_SEPARATOR, 0, nullptr);
        AppendMenuW(mTransportMenu, MF_STRING, kCmdNewClip, Wide(u"New Clip\tOld Shortcut"));
        AppendMenuW(mTransportMenu, MF_STRING, kCmdUnknown, Wide(u"Nobody's Command"));
        HMENU bar = CreateMenu();
        AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(mTransportMenu), Wide(u"Transport"));
        return bar;
    }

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
    // Hands a key to the main top-level window, as the UI library does with a key that
    // reaches it, and says whether it was consumed.
    void PressKey(char16_t inCharacter, unsigned char inModifiers)
    {
        auto* window = GetWorkspace()->GetMainTopLevelWindow();
        const rynui::ui::KeyboardEvent event(rynui::ui::KeyboardEvent::kKeyDown,
            rynui::ui::KeyboardCode::CreateFromKeyboardChar(inCharacter, false), inModifiers, false);
        const bool consumed = window->UI_DoKeyboardEvent(window, event);
        std::printf("  the key was %s\n", consumed ? "consumed" : "not consumed");
        PostMessageW(MainWindow(), WM_NULL, 0, 0);
    }

    // Opens the Transport menu as Windows does before showing it, then shows its items.
    void OpenTransportMenu()
    {
        SendMessageW(MainWindow(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(mTransportMenu), 0);
        for (int position = 0; position < GetMenuItemCount(mTransportMenu); ++position)
        {
            WCHAR text[256] = {};
            MENUITEMINFOW item{};
            item.cbSize = sizeof(item);
            item.fMask = MIIM_STATE | MIIM_STRING | MIIM_FTYPE;
            item.dwTypeData = text;
            item.cch = 256;
            GetMenuItemInfoW(mTransportMenu, static_cast<UINT>(position), TRUE, &item);
            if ((item.fType & MFT_SEPARATOR) != 0)
            {
                std::printf("  ----\n");
                continue;
            }
            std::u16string label(reinterpret_cast<const char16_t*>(text));
            const auto tab = label.find(u'\t');
            const std::string shortcut = tab == std::u16string::npos ? "" : ryncore::utility::UTF16to8(label.substr(tab + 1));
            std::printf("  %-18s %-14s %s\n", ryncore::utility::UTF16to8(label.substr(0, tab)).c_str(),
                shortcut.c_str(), (item.fState & MFS_DISABLED) != 0 ? "disabled" : "enabled");
        }
        PostMessageW(MainWindow(), WM_NULL, 0, 0);
    }

    const std::vector<Step>& Script()
    {
        static const std::vector<Step> script = {
            {"the user chooses New Clip", [this] { PostMessageW(MainWindow(), WM_COMMAND, kCmdNewClip, 0); }},
            {"the user chooses Play", [this] { PostMessageW(MainWindow(), WM_COMMAND, kCmdPlay, 0); }},
            {"the user chooses a command nobody handles", [this] { PostMessageW(MainWindow(), WM_COMMAND, kCmdUnknown, 0); }},
            {"the user presses Ctrl+N", [this] { PressKey(u'N', 0x04); }},
            {"the user presses Space", [this] { PressKey(u' ', 0); }},
            {"the user presses Ctrl+Shift+R while no track is armed", [this] { PressKey(u'R', 0x06); }},
            {"the user presses Ctrl+Q, which is bound to nothing", [this] { PressKey(u'Q', 0x04); }},
            {"the user opens the Transport menu", [this] { OpenTransportMenu(); }},
            {"the user closes the window", [this] { PostMessageW(MainWindow(), WM_CLOSE, 0, 0); }},
            {"the user closes the window again", [this] { PostMessageW(MainWindow(), WM_CLOSE, 0, 0); }},
        };
        return script;
    }

    TransportAttachment mTransport;
    HMENU mTransportMenu = nullptr;
    std::size_t mNextStep = 0;
    int mQuitQuestions = 0;
};

} // namespace

int main(int, char** argv)
{
    gDataFolder = std::filesystem::absolute(argv[0]).parent_path();
    // Menu items of user commands that nobody answers for are disabled.
    zyl::app::AppBase::AutoDisableUserCmds(1000);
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
