// The sample host: a small application on the framework. It reads its commands from a
// command-registry file and its shortcuts from a key map, starts up, runs a scripted
// session through the real event loop (each idle turn performs the next step, as a
// user's actions would arrive): menu commands through its command chain and an
// attachment, keystrokes routed to commands (one of them disabled, which still consumes
// its key), a menu opening with its states and shortcut texts; then the workspace's
// subsystems: a generic panel whose track view is dragged over with its marquee, zoom and
// pan tools, a deed undone and redone, a sorted list of 100,000 takes, a folder of the
// file-system tree opened and closed, the open-file dialog, the shortcut dialog and the
// key it assigns, and the UI-node inspector; last a refused and an accepted close, then it
// shuts down. Each step says what the framework answered, and each view shown is drawn
// into an SVG picture in the folder "sample-pictures" beside the program.

#include "Lists.h"
#include "Pictures.h"
#include "Tracks.h"

#include "zyl/app/App.h"
#include "zyl/hierarchyview/HierarchyGeometry.h"
#include "zyl/hierarchyview/HierarchyEntryBase.h"
#include "zyl/selection/Manager.h"
#include "zyl/sharedui/CommonFileDialog.h"
#include "zyl/sharedui/NodeSpyColList.h"
#include "zyl/sharedui/ShortcutDialog.h"
#include "zyl/sharedui/ShortcutField.h"
#include "zyl/sharedui/ShortcutSets.h"
#include "zyl/sharedui/UIMultiTreeList.h"
#include "zyl/sharedui/UIMultiTreeListNode.h"
#include "zyl/sharedui/UIMultiTreeListView.h"
#include "zyl/sharedui/UIShellHierarchyEntryBase.h"
#include "zyl/sharedui/UIShellTrackView.h"
#include "zyl/sharedui/ViewDebuggerTab.h"
#include "zyl/sharedui/ViewDebuggerTabCreator.h"
#include "zyl/trackview/PlatformScrollView.h"
#include "zyl/trackview/RYNPlatformView.h"
#include "zyl/trackview/TrackView.h"
#include "zyl/uisupport/CommandAttachment.h"
#include "zyl/uisupport/CommandRegistry.h"
#include "zyl/uisupport/KeyCommandManager.h"
#include "zyl/undo/MultiUndoer.h"
#include "zyl/workspace/GenericPanelRegistry.h"
#include "zyl/workspace/Workspace.h"

#include "ryncore/config/ErrorManager.h"
#include "ryncore/config/Localizer.h"
#include "ryncore/filesupport/File.h"
#include "ryncore/utility/UTFString.h"
#include "ryncore/xml/XMLParser.h"
#include "rynworkspace/workspace/ManagerBase.h"
#include "rynworkspace/workspace/TopLevelWindow.h"
#include "rynworkspace/workspace/Workspace.h"
#include "rynui/controls/UI_ControlView.h"
#include "rynui/controls/UI_PlacardView.h"
#include "rynui/controls/UI_Popup.h"
#include "rynui/pictor/RecordingSupplier.h"
#include "rynui/testing/DialogTesting.h"
#include "rynui/testing/Testing.h"
#include "rynui/ui/KeyboardEvent.h"
#include "rynui/ui/MouseEvent.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using ryncore::geom::FloatPoint;
using ryncore::geom::FloatRect;

// Play, Record and Rewind are answered by TransportAttachment, New Clip and Show Tracks by
// SampleApp. The numbers must agree with those in the command-registry file, which the key map
// depends on.
constexpr std::int32_t kCmdNewClip = 1001;
constexpr std::int32_t kCmdPlay = 1002;
constexpr std::int32_t kCmdRecord = 1003;
constexpr std::int32_t kCmdRewind = 1004;
constexpr std::int32_t kCmdShowTracks = 1005;
// The Ctrl bit of the key events the script sends: Ctrl+N passes 0x04, and Ctrl+Shift+R passes
// 0x06, this bit with 0x02 added.
constexpr unsigned char kCtrl = 0x04;
// Neither the attachment nor the application answers for this number, which lets the script show
// what happens to such a command.
constexpr std::int32_t kCmdUnknown = 1999;

// The folder the sample's data files were copied to: the program's own.
std::filesystem::path gDataFolder;

// Names are taken relative to gDataFolder, so main must set that before the application starts
// loading its files.
ryncore::filesupport::File DataFile(const char* inName)
{
    return ryncore::filesupport::File(ryncore::utility::UTF8to16((gDataFolder / inName).string()));
}

// What the sample's views draw with: the UI library's recording surface, which can keep a
// picture of what it draws.
rynui::pictor::RecordingSupplier gSupplier;

// The scratch folder that holds the preferences and the session's files, and the pictures.
std::unique_ptr<sample::ScratchFolder> gScratch;
// Set by main before the application is made; Picture uses it without a test.
std::unique_ptr<sample::PictureFolder> gPictures;

std::string UTF8(const ryncore::UTF16String& inText)
{
    return ryncore::utility::UTF16to8(inText);
}

// A picture that fails is reported and the run goes on; it is then missing from the total that
// main prints at the end.
void Picture(rynui::ui::UI_Node& inNode, const std::string& inName)
{
    if (!gPictures->Write(inNode, gSupplier, inName))
        std::printf("  the picture %s could not be written\n", inName.c_str());
}

// Window-class and title strings as Win32 takes them.
LPCWSTR Wide(const char16_t* inText)
{
    // On Windows wchar_t is 16 bits wide like char16_t, so the text is reinterpreted, not
    // converted. The result points into the argument, which suits the literals passed here; a
    // temporary string would be gone too soon.
    return reinterpret_cast<LPCWSTR>(inText);
}

// Reports what the loop's protected call caught.
class SampleErrorManager : public ryncore::config::ErrorManager
{
    // A null pointer means that what was caught is not a std::exception, so there is no text to
    // print.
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
        // Within the constructor this call reaches the override below, so the first save is
        // printed as well. The workspace is saved under its name before that name is made current.
        SaveWorkspace(u"Editing");
        SetCurrentWorkspace(u"Editing");
    }

    void SaveWorkspace(const ryncore::UTF16String& inName) override
    {
        std::printf("  workspace \"%s\" saved\n", ryncore::utility::UTF16to8(inName).c_str());
        ManagerBase::SaveWorkspace(inName);
    }
};

// The application's workspace; its dialogs draw on the recording surface.
class SampleWorkspace : public zyl::workspace::Workspace
{
public:
    // Returns the address of a global, so the supplier outlives the workspace and its dialogs.
    const rynui::pictor::SupplierInterface* GetDrawSupplier() const override { return &gSupplier; }
};

// The transport commands live in an attachment, not in the application class.
class TransportAttachment : public zyl::uisupport::CommandAttachment
{
    // The result says whether the command was taken. False for a foreign number leaves it to the
    // other handlers: 1002 is printed and ends here, while 1001 is passed on.
    bool DoHandleCommand(std::int32_t inCommand) override
    {
        if (inCommand == kCmdPlay)
            std::printf("  the transport attachment plays\n");
        else if (inCommand == kCmdRecord)
            std::printf("  the transport attachment records\n");
        else if (inCommand == kCmdRewind)
            std::printf("  the transport attachment rewinds\n");
        else
            return false;
        return true;
    }

    // Play and Rewind are always possible; Record needs an armed track, and none is.
    bool DoCommandEnabled(std::int32_t inCommand, bool& outEnabled, bool& outChecked, ryncore::UTF16String&) override
    {
        // For foreign commands the output arguments stay untouched, so that whoever does answer
        // for them decides. This list must match the one in DoHandleCommand.
        if (inCommand != kCmdPlay && inCommand != kCmdRecord && inCommand != kCmdRewind)
            return false;
        outEnabled = inCommand != kCmdRecord;
        outChecked = false;
        return true;
    }
};

// Supplies the parts the framework asks for during start-up, answers the application's own
// commands, and plays the script from DoIdle. Start-up goes through the Init and Register
// overrides; from then on, each idle call performs one step. The steps share the fields at the end
// of the class and lean on their order: a panel, a selection or a list made by one step is used by
// later ones.
class SampleApp : public zyl::app::App
{
public:
    SampleApp() { AddAttachment(&mTransport); }
    // mTransport is a member of this class and is destroyed before the App base, so it is taken
    // off here, while it still exists; otherwise the base would be left with a pointer to a dead
    // object.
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
    rynworkspace::workspace::Workspace* InitWorkspace(const zyl::app::AppInitArgs&) override
    {
        return new SampleWorkspace;
    }
    // The workspace makes the Tracks panel and the node inspector by their tab types.
    void SetUpWorkspace(rynworkspace::workspace::Workspace* inWorkspace) override
    {
        // Registers creators for the generic panels, which ShowTracksPanel later finds by tab
        // type. The node inspector is not a generic panel, so it needs its own registration on the
        // next line.
        zyl::workspace::GenericPanelRegistry::GetInstance().RegisterTabCreators(*inWorkspace);
        inWorkspace->RegisterTabCreator(new zyl::sharedui::ViewDebuggerTabCreator);
        std::printf("  workspace set up\n");
    }

    // Must have run before the key map is read. The count comes from walking the registry, so it
    // shows what was really read from the file.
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
        // The base call goes before the menu: MainWindow() goes through the workspace's main
        // top-level window, and a failed start leaves nothing to hang the bar on.
        if (!App::InitApplication(inArgs))
            return false;
        SetMenu(MainWindow(), BuildMenuBar());
        return true;
    }

    // The popups become part of the bar, and Windows destroys them with it. mTransportMenu is kept
    // as a plain handle because OpenTransportMenu needs it again.
    HMENU BuildMenuBar()
    {
        mTransportMenu = CreatePopupMenu();
        AppendMenuW(mTransportMenu, MF_STRING, kCmdPlay, Wide(u"Play"));
        AppendMenuW(mTransportMenu, MF_STRING, kCmdRecord, Wide(u"Record"));
        AppendMenuW(mTransportMenu, MF_SEPARATOR, 0, nullptr);
        // The tab divides the label from the shortcut text, and OpenTransportMenu splits the
        // item's text at the same character.
        AppendMenuW(mTransportMenu, MF_STRING, kCmdNewClip, Wide(u"New Clip\tOld Shortcut"));
        // An item for the unanswered command, so that opening the menu shows what state the
        // framework gives it.
        AppendMenuW(mTransportMenu, MF_STRING, kCmdUnknown, Wide(u"Nobody's Command"));
        HMENU window = CreatePopupMenu();
        AppendMenuW(window, MF_STRING, kCmdShowTracks, Wide(u"Tracks"));
        HMENU bar = CreateMenu();
        // With MF_POPUP the item's ID argument carries the submenu's handle, hence the cast.
        AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(mTransportMenu), Wide(u"Transport"));
        AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(window), Wide(u"Window"));
        return bar;
    }

    // Takes two commands and returns false for the rest. Play, for one, is not taken here; the
    // transport attachment takes it.
    bool DoHandleCommand(std::int32_t inCommand) override
    {
        if (inCommand == kCmdShowTracks)
        {
            ShowTracksPanel();
            return true;
        }
        if (inCommand != kCmdNewClip)
            return false;
        std::printf("  the application makes a new clip\n");
        return true;
    }
    // Answers for the same two commands as DoHandleCommand, and both are possible at any time. A
    // command added to one method needs adding to the other.
    bool DoCommandEnabled(std::int32_t inCommand, bool& outEnabled, bool&, ryncore::UTF16String&) override
    {
        if (inCommand != kCmdNewClip && inCommand != kCmdShowTracks)
            return false;
        outEnabled = true;
        return true;
    }

    bool DoAppCanQuit() override
    {
        // Counts first, then compares: the first question makes 1 > 1, a refusal, and the second 2
        // > 1, an agreement. The script's two closes at its end rely on this.
        const bool agree = ++mQuitQuestions > 1;
        std::printf("  asked whether it may quit: %s\n", agree ? "yes" : "no, a clip is still unsaved");
        return agree;
    }

    // Performs one step per call and does nothing once the script has run out. A step must leave a
    // message in the queue, or the loop would wait and not come back to idle for the next one.
    void DoIdle() override
    {
        if (mNextStep >= Script().size())
            return;
        std::printf("idle: %s\n", Script()[mNextStep].first);
        // The index moves on before the step runs, so a step that throws is not repeated at the
        // next idle turn.
        Script()[mNextStep++].second();
    }

    // Needs the workspace and its main top-level window, so it can be used just after start-up has
    // made them.
    HWND MainWindow() const
    {
        return GetWorkspace()->GetMainTopLevelWindow()->GetPlatformWindow(false);
    }

    using Step = std::pair<const char*, std::function<void()>>;
    // A step that acts at once, then lets the loop turn to the next one.
    std::function<void()> Then(std::function<void()> inAction)
    {
        // The action is copied into the returned function, which lives on in the script after Then
        // has returned. WM_NULL does nothing in itself; it wakes the loop, which then turns idle
        // again. Steps that post a command or a close need no such wrapper, as their own message
        // wakes it.
        return [this, inAction] {
            inAction();
            PostMessageW(MainWindow(), WM_NULL, 0, 0);
        };
    }
    // Hands a key to the main top-level window, as the UI library does with a key that
    // reaches it, and says whether it was consumed.
    void PressKey(char16_t inCharacter, unsigned char inModifiers)
    {
        auto* window = GetWorkspace()->GetMainTopLevelWindow();
        const rynui::ui::KeyboardEvent event(rynui::ui::KeyboardEvent::kKeyDown,
            rynui::ui::KeyboardCode::CreateFromKeyboardChar(inCharacter, false), inModifiers, false);
        // The event goes straight to the window and the answer comes back at once. What a routed
        // command prints during this call therefore appears before the line that says whether the
        // key was consumed.
        const bool consumed = window->UI_DoKeyboardEvent(window, event);
        std::printf("  the key was %s\n", consumed ? "consumed" : "not consumed");
        PostMessageW(MainWindow(), WM_NULL, 0, 0);
    }

    // Opens the Transport menu as Windows does before showing it, then shows its items.
    void OpenTransportMenu()
    {
        // Sent, not posted: SendMessageW returns after the window has handled the message, so the
        // items read below already have their new states and texts.
        SendMessageW(MainWindow(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(mTransportMenu), 0);
        for (int position = 0; position < GetMenuItemCount(mTransportMenu); ++position)
        {
            WCHAR text[256] = {};
            // Made anew for each item, because GetMenuItemInfoW writes the text's length back into
            // cch; a reused structure would offer too short a buffer for the next, longer text.
            MENUITEMINFOW item{};
            // Windows goes by cbSize to tell which form of the structure it was given, so it must
            // be set before the call.
            item.cbSize = sizeof(item);
            item.fMask = MIIM_STATE | MIIM_STRING | MIIM_FTYPE;
            item.dwTypeData = text;
            item.cch = 256;
            // TRUE makes the number a position rather than a command ID, so that the separator can
            // be reached as well.
            GetMenuItemInfoW(mTransportMenu, static_cast<UINT>(position), TRUE, &item);
            // A separator has no text or state worth showing, so it is printed as a rule.
            if ((item.fType & MFT_SEPARATOR) != 0)
            {
                std::printf("  ----\n");
                continue;
            }
            std::u16string label(reinterpret_cast<const char16_t*>(text));
            const auto tab = label.find(u'\t');
            // "New Clip", a tab and "Ctrl+N" split at position 8 into "New Clip" and "Ctrl+N".
            // Without a tab, find gives npos: the shortcut is left empty, and substr(0, npos)
            // below yields the whole label.
            const std::string shortcut = tab == std::u16string::npos ? "" : ryncore::utility::UTF16to8(label.substr(tab + 1));
            std::printf("  %-18s %-14s %s\n", ryncore::utility::UTF16to8(label.substr(0, tab)).c_str(),
                shortcut.c_str(), (item.fState & MFS_DISABLED) != 0 ? "disabled" : "enabled");
        }
        PostMessageW(MainWindow(), WM_NULL, 0, 0);
    }

    // The main top-level window holds the panels the workspace makes.
    rynworkspace::workspace::TopLevelWindow& MainTopLevel() const { return *GetWorkspace()->GetMainTopLevelWindow(); }

    // A new panel of the tab type, made by the workspace's creator and shown in the main
    // window; null when no creator makes one of type T.
    template <class T>
    boost::intrusive_ptr<T> ShowNewPanel(const ryncore::UTF8String& inTabType, const FloatRect& inFrame)
    {
        // No creator for the type means that nothing was registered for it in SetUpWorkspace;
        // callers must be ready for null.
        rynworkspace::workspace::TabCreator* creator = GetWorkspace()->FindTabCreator(inTabType);
        if (creator == nullptr)
            return nullptr;
        // This pointer holds the new panel while its type is tested. If the cast below gives null,
        // the panel is released on return and has not yet been put into the window.
        const boost::intrusive_ptr<rynworkspace::workspace::TabPanel> tab(creator->CreateTabPanel(GetWorkspace(), nullptr));
        const boost::intrusive_ptr<T> panel(dynamic_cast<T*>(tab.get()));
        if (panel == nullptr)
            return nullptr;
        // The frame is set before the panel joins the window, so it is in place from the start.
        panel->UI_SetLocalRectF(inFrame);
        MainTopLevel().ChildPushBack(panel);
        return panel;
    }

    // The Window menu's Tracks command: the generic panel registered for it.
    void ShowTracksPanel()
    {
        ryncore::UTF8String tabType;
        // Goes from the command to the tab type through the registry, so the panel's type name is
        // not repeated here. The casts to void let a failure print its line and leave in one
        // statement.
        if (!zyl::workspace::GenericPanelRegistry::GetInstance().GetTabTypeForCommand(kCmdShowTracks, tabType))
            return static_cast<void>(std::printf("  no panel is registered for the command\n"));
        mTracksPanel = ShowNewPanel<zyl::workspace::GenericPanel>(tabType, FloatRect(0.0f, 0.0f, 480.0f, 256.0f));
        if (mTracksPanel == nullptr)
            return static_cast<void>(std::printf("  the workspace made no generic panel\n"));
        // The order matters: building the controls makes the controller create its track view, and
        // ConnectControls below needs that view to put its overlays on.
        mTracksPanel->CreateControls(mTracksCreator.GetXmlResourceName());
        // A plain pointer into the panel, which mTracksPanel keeps alive. It stays null when the
        // panel has some other controller, and HasTracksPanel goes by that.
        mTracks = dynamic_cast<sample::TracksController*>(mTracksPanel->GetController().get());
        if (mTracks == nullptr)
            return static_cast<void>(std::printf("  the panel has no Tracks controller\n"));
        mTracks->ConnectControls();
        TracksRoot().UI_SetDrawSupplier(&gSupplier);
        std::printf("  the \"%s\" panel shows %zu clips on its track view, at scale %g\n",
            UTF8(mTracksPanel->GetTitle()).c_str(), mSession.CountInSession(),
            static_cast<double>(mTracks->GetTrackView()->GetCoordScale()));
        Picture(*mTracksPanel, "tracks-panel");
    }

    // The steps on the track view call this first. If the panel could not be opened, they print
    // this line and do nothing, and the script goes on.
    bool HasTracksPanel() const
    {
        if (mTracks == nullptr)
            std::printf("  the Tracks panel is not open\n");
        return mTracks != nullptr;
    }

    // The root of the panel's layout, to which the mouse events are delivered. Call it just when
    // the panel is open. The cast to a reference throws std::bad_cast if "content" is some other
    // kind of node.
    rynui::ui::UI_SubView& TracksRoot() const
    {
        return dynamic_cast<rynui::ui::UI_SubView&>(*mTracksPanel->GetControlForID("content"));
    }

    // A left-button drag through inPoints (positions in the panel); inBeforeRelease runs
    // while the button is still down.
    void Drag(const std::vector<FloatPoint>& inPoints, const std::function<void()>& inBeforeRelease = {})
    {
        using rynui::ui::MouseEvent;
        // At least one point is needed, since the press uses the first and the release the last.
        // The marquee's three points give one press, three moves and one release; the first move
        // is at the press position.
        rynui::testing::DeliverMouseEvent(
            &TracksRoot(), MouseEvent(MouseEvent::kButtonDown, MouseEvent::kLeftButton, inPoints.front()));
        for (const FloatPoint& point : inPoints)
            rynui::testing::DeliverMouseEvent(&TracksRoot(), MouseEvent(MouseEvent::kMove, MouseEvent::kLeftButton, point));
        // An empty function tests false, so a caller with nothing to do before the release passes
        // none. The marquee needs the call here, because its tracker clears the rectangle when the
        // button goes up.
        if (inBeforeRelease)
            inBeforeRelease();
        rynui::testing::DeliverMouseEvent(
            &TracksRoot(), MouseEvent(MouseEvent::kButtonUp, MouseEvent::kLeftButton, inPoints.back()));
    }

    // Works with the Select tool, which ConnectControls chose. The selection it leaves is what
    // DeleteClips later takes out.
    void DragMarquee()
    {
        if (!HasTracksPanel())
            return;
        Drag({FloatPoint(200.0f, 30.0f), FloatPoint(260.0f, 70.0f), FloatPoint(320.0f, 100.0f)},
            [this] { Picture(*mTracksPanel, "tracks-marquee"); });
        std::printf("  %zu clips selected: %s\n", mSession.Selection().SelectedSelectables().size(),
            mSession.SelectedNames().c_str());
    }

    void DragZoom()
    {
        if (!HasTracksPanel())
            return;
        // The zoom tool stays chosen after this step; DragPan switches to its own tool and then
        // back to Select.
        mTracks->ChooseTool(sample::Tool::kZoom);
        // Pictured twice: here with the rectangle still being dragged, and after the release at
        // the new scale.
        Drag({FloatPoint(20.0f, 4.0f), FloatPoint(120.0f, 60.0f), FloatPoint(240.0f, 124.0f)},
            [this] { Picture(*mTracksPanel, "tracks-zoom-rectangle"); });
        std::printf("  the track view zoomed to scale %g\n", static_cast<double>(mTracks->GetTrackView()->GetCoordScale()));
        Picture(*mTracksPanel, "tracks-zoomed");
    }

    void DragPan()
    {
        if (!HasTracksPanel())
            return;
        mTracks->ChooseTool(sample::Tool::kPan);
        // Read before and after the drag, so that the printed line shows the movement the view
        // really made, including any limit on its scrolling.
        const FloatPoint before = mTracks->GetPlatformView()->DataPos();
        Drag({FloatPoint(300.0f, 200.0f), FloatPoint(250.0f, 150.0f), FloatPoint(200.0f, 120.0f)});
        const FloatPoint after = mTracks->GetPlatformView()->DataPos();
        // Back to Select, so that the marquee is ready again after the two tool steps.
        mTracks->ChooseTool(sample::Tool::kSelect);
        std::printf("  the view scrolled from (%g, %g) to (%g, %g)\n", static_cast<double>(before.x),
            static_cast<double>(before.y), static_cast<double>(after.x), static_cast<double>(after.y));
        Picture(*mTracksPanel, "tracks-panned");
    }

    void DeleteClips()
    {
        if (!HasTracksPanel())
            return;
        std::unique_ptr<zyl::undo::Deed> deed = sample::MakeDeleteClipsDeed(mSession);
        // The description is read first, because the deed is moved into the undoer on the next
        // line and the local pointer is null after that.
        const std::string undoText = UTF8(deed->GetUndoDescription());
        // The counts printed next are taken from the session, not from the deed, so they show what
        // posting it really did.
        mUndoer->PostDeed(std::move(deed));
        std::printf("  done, \"%s\" is offered: %zu clips left, selected: %s\n", undoText.c_str(),
            mSession.CountInSession(), mSession.SelectedNames().c_str());
    }

    void Undo()
    {
        if (!HasTracksPanel())
            return;
        // The undoer puts the clips back through the deed, and the names printed next show whether
        // the selection it was made with has returned.
        mUndoer->Undo();
        std::printf("  undone: %zu clips, selection restored: %s\n", mSession.CountInSession(),
            mSession.SelectedNames().c_str());
        Picture(*mTracksPanel, "tracks-undone");
    }

    void Redo()
    {
        if (!HasTracksPanel())
            return;
        mUndoer->Redo();
        std::printf("  redone: %zu clips left, selected: %s\n", mSession.CountInSession(), mSession.SelectedNames().c_str());
    }

    void ShowTakes()
    {
        // Kept in a field, because the next step scrolls this same list.
        mTakes = std::make_unique<sample::TakesList>(100000, gSupplier);
        // The column's name is asked of the view by its sort column, so the printed line follows
        // the list's real order, not an assumed one.
        const zyl::UIMultiTreeListView& view = *mTakes->List().GetTreeControl();
        ryncore::UTF16String column;
        view.GetColumnDescriptor(view.GetSortColumn(), column);
        std::printf("  %zu rows, sorted by %s\n", mTakes->ShownRows(), UTF8(column).c_str());
    }

    void ScrollToLastTake()
    {
        // Needs the list that ShowTakes made. The position is read from the scroll view's content
        // once the scrolling is done.
        const bool scrolled = mTakes->RevealLastRow();
        const auto& rows = dynamic_cast<zyl::trackview::RYNPlatformView&>(*mTakes->List().GetListScrollView()->GetContentView());
        std::printf("  the last row reads \"%s\"; the list %s to y = %.0f\n", UTF8(mTakes->LastRowName()).c_str(),
            scrolled ? "scrolled" : "did not scroll", static_cast<double>(rows.DataPos().y));
        Picture(mTakes->List(), "takes-last-row");
    }

    // The folder of the session's files in the file-system tree; null when it is not shown.
    zyl::hierarchyview::HierarchyEntryBase* SessionFolderEntry() const
    {
        // Looks the folder up by its path from the root entry each time instead of keeping a
        // pointer, which a rebuilt tree could leave stale. mFolders must be set.
        const ryncore::filesupport::Dir folder(ryncore::utility::UTF8to16(gScratch->SessionFiles().u8string()));
        return mFolders->Tree().FindEntryByDir(mFolders->Tree().GetRootEntry(), folder);
    }

    // Names the direct children alone, by the text of column 0. The comma is put in front of each
    // name but the first: "Takes" and "Mix.wav" give "Takes, Mix.wav".
    static std::string ChildNames(const zyl::hierarchyview::HierarchyEntryBase& inEntry)
    {
        std::string names;
        for (const auto& child : inEntry.GetChildren())
        {
            ryncore::UTF16String name;
            child->GetCellText(0, name);
            names += (names.empty() ? "" : ", ") + UTF8(name);
        }
        return names;
    }

    void ExpandSessionFolder()
    {
        mFolders = std::make_unique<sample::FolderTree>(gSupplier);
        const ryncore::filesupport::Dir folder(ryncore::utility::UTF8to16(gScratch->SessionFiles().u8string()));
        // The entry is looked up only if the tree could open the way to the folder; otherwise it
        // stays null and the step ends with a message.
        zyl::hierarchyview::HierarchyEntryBase* entry =
            mFolders->Tree().ExpandAndSelectNode(folder) ? SessionFolderEntry() : nullptr;
        if (entry == nullptr)
            return static_cast<void>(std::printf("  the tree does not reach the session's folder\n"));
        mFolders->Tree().ExpandNode(entry, true);
        // The test comes first because back() must not be called on an empty list. Showing the
        // last child brings the end of the opened folder into the picture.
        if (!entry->GetChildren().empty())
            mFolders->RevealRow(entry->GetChildren().back().get());
        std::printf("  \"Session Files\" built %zu entries as it opened: %s\n", entry->GetChildren().size(),
            ChildNames(*entry).c_str());
        Picture(mFolders->View(), "folder-tree");
    }

    void CollapseSessionFolder()
    {
        // The test for mFolders has to come first, since SessionFolderEntry uses it at once; a
        // step that never made the tree ends up at the same message as a folder not found.
        zyl::hierarchyview::HierarchyEntryBase* entry = mFolders != nullptr ? SessionFolderEntry() : nullptr;
        if (entry == nullptr)
            return static_cast<void>(std::printf("  the session's folder is not shown\n"));
        mFolders->Tree().CollapseNode(entry, true);
        // The folder's own entry outlives the closing; its children are counted again from it.
        std::printf("  \"Session Files\" closed and dropped its entries: %zu left\n", entry->GetChildren().size());
    }

    // Modal dialogs run with what the user does in them, then end.
    static std::int32_t RunModal(rynui::ui::OS_Dialog& ioDialog, const rynui::testing::ModalRunner& inUser)
    {
        // The runner must be in place before the dialog runs, as it plays the user while RunModal
        // is under way.
        rynui::testing::SetModalRunner(inUser);
        // Its destructor removes the runner however this function is left, by return or by
        // exception, so that the next dialog is not worked by an old one. The dialog's result is
        // already stored by then.
        struct Uninstall
        {
            ~Uninstall() { rynui::testing::SetModalRunner({}); }
        } uninstall;
        return ioDialog.RunModal();
    }

    void OpenSessionFile()
    {
        const ryncore::filesupport::Dir folder(ryncore::utility::UTF8to16(gScratch->SessionFiles().u8string()));
        // The dialog gets a pointer to folder. That local is declared first and so is destroyed
        // last, after the dialog pointer has been released.
        const boost::intrusive_ptr<zyl::sharedui::CommonFileDialog> dialog(new zyl::sharedui::CommonFileDialog(
            &gSupplier, u"Open Session File", u"Open", &folder, nullptr, &MainTopLevel()));
        const std::int32_t result = RunModal(*dialog, [](rynui::ui::OS_Dialog& inDialog) {
            auto& files = dynamic_cast<zyl::sharedui::CommonFileDialog&>(inDialog);
            auto& name = *files.GetNodeForIDAs<rynui::controls::UI_Popup>("FilenameCombo");
            rynui::testing::TypeText(name, u"Notes.txt");
            // The typed name is committed before the button is clicked, and the picture between
            // the two shows it in the field while the dialog is still open.
            rynui::testing::CommitText(name);
            Picture(*files.GetRootNode(), "open-file-dialog");
            rynui::testing::ClickControl(*files.GetNodeForIDAs<rynui::controls::UI_ControlView>("OKButton"));
        });
        if (result != rynui::ui::kDialogOK)
            return static_cast<void>(std::printf("  the dialog was cancelled\n"));
        // Joins the folder and the name the dialog ended with. Exists() then asks the disk:
        // "Notes.txt" is among the files WriteSessionFiles made, so it can be found.
        const ryncore::filesupport::File chosen(dialog->GetDirectory(), dialog->GetFilename());
        std::printf("  %s %s: %s\n", dialog->UserTypedFilename() ? "typed" : "chosen",
            chosen.Exists() ? "and found" : "but not found", UTF8(chosen.FullPath()).c_str());
    }

    // The user selects the command's row of the shortcut dialog's list.
    static void SelectCommandRow(zyl::sharedui::ShortcutDialog& ioDialog, const ryncore::UTF16String& inLabel)
    {
        zyl::UIMultiTreeListView& list = *ioDialog.GetNodeForIDAs<zyl::UIMultiTreeList>("TreeListView")->GetTreeControl();
        // A std::function with its type written out, since the lambda calls itself by this name,
        // which it could not do as a plain auto variable.
        const std::function<zyl::UIMultiTreeListNode*(const zyl::hierarchyview::HierarchyEntryBase&)> find =
            [&](const zyl::hierarchyview::HierarchyEntryBase& inParent) -> zyl::UIMultiTreeListNode* {
            for (const auto& child : inParent.GetChildren())
            {
                ryncore::UTF16String label;
                child->GetCellText(0, label);
                // Compares a child before looking below it, so the search goes depth first and the
                // first row with the label wins. Labels are matched exactly.
                if (label == inLabel)
                    return dynamic_cast<zyl::UIMultiTreeListNode*>(child.get());
                if (zyl::UIMultiTreeListNode* below = find(*child))
                    return below;
            }
            return nullptr;
        };
        // With no such row the selection is left as it was.
        if (zyl::UIMultiTreeListNode* row = find(*list.GetRootEntry()))
            list.GetSelectionManager()->Select(
                {row}, zyl::selection::kDeselectOthers, zyl::selection::kDontSuppressMessages);
    }

    void AssignRewindKey()
    {
        std::ifstream keyMapFile(gDataFolder / "sample-keymap.xml", std::ios::binary);
        // Reads the file to its end, and an unreadable file gives an empty string. The extra
        // parentheses round the first argument keep the compiler from taking the line for a
        // function declaration.
        const std::string defaultKeyMap((std::istreambuf_iterator<char>(keyMapFile)), std::istreambuf_iterator<char>());
        const boost::intrusive_ptr<zyl::sharedui::ShortcutDialog> dialog(new zyl::sharedui::ShortcutDialog(u"", defaultKeyMap));
        const std::int32_t result = RunModal(*dialog, [](rynui::ui::OS_Dialog& inDialog) {
            auto& shortcuts = dynamic_cast<zyl::sharedui::ShortcutDialog&>(inDialog);
            const auto click = [&shortcuts](const char* inID) {
                rynui::testing::ClickControl(*shortcuts.GetNodeForIDAs<rynui::controls::UI_ControlView>(inID));
            };
            // Save As asks for the new set's name.
            rynui::testing::QueueInputBoxAnswer(u"Sample Set");
            click("SaveAsButton");
            // The new set exists by now, and the row is chosen before the key is typed, so that
            // the Assign button has both a command and a key to work with.
            SelectCommandRow(shortcuts, u"Rewind");
            auto& field = *shortcuts.GetNodeForIDAs<zyl::sharedui::ShortcutField>("ShortcutField");
            // Goes to the field itself, not to the main window as PressKey does, so the key is
            // entered as a shortcut instead of being routed to a command.
            rynui::testing::DeliverKeyboardEvent(&field,
                rynui::ui::KeyboardEvent(rynui::ui::KeyboardEvent::kKeyDown,
                    rynui::ui::KeyboardCode::CreateFromKeyboardChar(u'K', false), kCtrl, false, 'K', u"K"));
            click("AssignButton");
            Picture(*shortcuts.GetRootNode(), "shortcut-dialog");
            click("OkButton");
        });
        // Can still be read after the dialog has ended, because the intrusive pointer keeps the
        // object.
        const ryncore::UTF16String set = dialog->GetCurrentShortcutSetName();
        std::vector<const zyl::uisupport::KeyCommand*> keys;
        // Asked of the key manager rather than the dialog, so the line shows the shortcuts in
        // force. The script's next step presses Ctrl+K and relies on them.
        zyl::uisupport::KeyCommandManager::Get().GetShortcutList(kCmdRewind, keys);
        std::string keyTexts;
        for (const zyl::uisupport::KeyCommand* key : keys)
            keyTexts += (keyTexts.empty() ? "" : ", ") + UTF8(key->GetAsString());
        std::printf("  %s; set \"%s\" %s; Rewind's shortcuts: %s\n", result == rynui::ui::kDialogOK ? "OK" : "cancelled",
            UTF8(set).c_str(), zyl::sharedui::ShortcutSets::Exists(set) ? "saved in the preferences" : "has no file",
            keyTexts.empty() ? "none" : keyTexts.c_str());
    }

    void OpenInspector()
    {
        // The frame differs from the Tracks panel's, and the inspector is added after it, as a
        // later child of the same main window.
        mInspector = ShowNewPanel<zyl::sharedui::ViewDebuggerTab>(
            zyl::sharedui::ViewDebuggerTabCreator::GetTabType(), FloatRect(0.0f, 0.0f, 560.0f, 320.0f));
        if (mInspector == nullptr)
            return static_cast<void>(std::printf("  the workspace made no inspector\n"));
        // The list is the panel's first child; its Refresh button sits beside its scroll bar.
        auto& listScroll = dynamic_cast<zyl::trackview::PlatformScrollView&>(*mInspector->ChildGet(0));
        auto& placard = dynamic_cast<rynui::controls::UI_PlacardView&>(*listScroll.GetHorizInlineView());
        // Refresh is clicked before the rows are opened and counted, so the count is of the tree
        // as it stands at this step.
        rynui::testing::ClickControl(dynamic_cast<rynui::controls::UI_ControlView&>(*placard.ChildGet(0)));
        auto& rows = dynamic_cast<zyl::trackview::RYNPlatformView&>(*listScroll.GetContentView());
        auto* list = dynamic_cast<zyl::sharedui::NodeSpyColList*>(rows.GetTrackView()->GetOverlays().at(0));
        // Every node with its children open, as the user opens them.
        list->ExpandAll();
        std::size_t count = 0;
        // The root entry can be among the rows but is not a node of the UI tree, so it is passed
        // over: a root with 12 rows below it counts as 12.
        for (auto row = list->GetGeometry()->begin(); row != list->GetGeometry()->end(); ++row)
            count += *row != list->GetRootEntry() ? 1 : 0;
        std::printf("  the inspector lists %zu nodes of the workspace's UI tree\n", count);
        Picture(*mInspector, "inspector");
    }

    const std::vector<Step>& Script()
    {
        // Built once, at the first idle turn, and kept for the rest of the program. The functions
        // hold this object's pointer, so the script serves the one SampleApp that main makes.
        // Order counts: the delete uses the marquee's selection, undo and redo use the delete, and
        // the second close is the one that is accepted.
        static const std::vector<Step> script = {
            {"the user chooses New Clip", [this] { PostMessageW(MainWindow(), WM_COMMAND, kCmdNewClip, 0); }},
            {"the user chooses Play", [this] { PostMessageW(MainWindow(), WM_COMMAND, kCmdPlay, 0); }},
            {"the user chooses a command nobody handles", [this] { PostMessageW(MainWindow(), WM_COMMAND, kCmdUnknown, 0); }},
            {"the user presses Ctrl+N", [this] { PressKey(u'N', 0x04); }},
            {"the user presses Space", [this] { PressKey(u' ', 0); }},
            {"the user presses Ctrl+Shift+R while no track is armed", [this] { PressKey(u'R', 0x06); }},
            {"the user presses Ctrl+Q, which is bound to nothing", [this] { PressKey(u'Q', 0x04); }},
            {"the user opens the Transport menu", [this] { OpenTransportMenu(); }},
            {"the user chooses Window > Tracks", [this] { PostMessageW(MainWindow(), WM_COMMAND, kCmdShowTracks, 0); }},
            {"the user drags a marquee across the clips", Then([this] { DragMarquee(); })},
            {"the user drags a rectangle with the zoom tool", Then([this] { DragZoom(); })},
            {"the user drags the view with the pan tool", Then([this] { DragPan(); })},
            {"the user deletes the selected clips", Then([this] { DeleteClips(); })},
            {"the user undoes", Then([this] { Undo(); })},
            {"the user redoes", Then([this] { Redo(); })},
            {"the user opens the list of 100,000 takes", Then([this] { ShowTakes(); })},
            {"the user scrolls to the last take", Then([this] { ScrollToLastTake(); })},
            {"the user opens the session's folder in the folder tree", Then([this] { ExpandSessionFolder(); })},
            {"the user closes the session's folder", Then([this] { CollapseSessionFolder(); })},
            {"the user opens a session file by typing its name", Then([this] { OpenSessionFile(); })},
            {"the user gives Rewind the key Ctrl+K in a new shortcut set", Then([this] { AssignRewindKey(); })},
            {"the user presses Ctrl+K", [this] { PressKey(u'K', kCtrl); }},
            {"the user opens the UI node inspector", Then([this] { OpenInspector(); })},
            {"the user closes the window", [this] { PostMessageW(MainWindow(), WM_CLOSE, 0, 0); }},
            {"the user closes the window again", [this] { PostMessageW(MainWindow(), WM_CLOSE, 0, 0); }},
        };
        return script;
    }

    // The constructor hands out this member's address, and the destructor takes it back.
    TransportAttachment mTransport;
    // The session outlives the panel that shows it and the deeds that change it.
    sample::Session mSession;
    // Keeps a reference to mSession and is declared after it; members are destroyed in reverse
    // order, so the creator goes first.
    sample::TracksPanelCreator mTracksCreator{kCmdShowTracks, mSession};
    boost::intrusive_ptr<zyl::undo::MultiUndoer> mUndoer{new zyl::undo::MultiUndoer(20)};
    boost::intrusive_ptr<zyl::workspace::GenericPanel> mTracksPanel;
    // Belongs to the panel above and is null until ShowTracksPanel has found it.
    sample::TracksController* mTracks = nullptr;
    std::unique_ptr<sample::TakesList> mTakes;
    std::unique_ptr<sample::FolderTree> mFolders;
    boost::intrusive_ptr<zyl::sharedui::ViewDebuggerTab> mInspector;
    // Filled by BuildMenuBar and owned by the menu bar, so it is not destroyed here.
    HMENU mTransportMenu = nullptr;
    // Index of the step the next idle turn performs; it equals the script's length when the script
    // is finished.
    std::size_t mNextStep = 0;
    int mQuitQuestions = 0;
};

} // namespace

// The preferences go to the scratch folder, so that the sample never touches a user's own.
void UseScratchPreferences(const std::filesystem::path& inFolder)
{
#if defined(_WIN32)
    // Changes the environment of this process alone. main calls it before the application object
    // exists, so the setting is there for whatever reads it during start-up.
    _putenv_s("ZYL_PREFS_DIR", inFolder.string().c_str());
#else
    // The last argument, 1, replaces a value that is already set; with 0 a user's own folder would
    // stay in force.
    setenv("ZYL_PREFS_DIR", inFolder.string().c_str(), 1);
#endif
}

// What the open-file dialog and the folder tree show.
void WriteSessionFiles(const std::filesystem::path& inFolder)
{
    // Makes inFolder as well as "Takes" where needed, because opening a file for writing does not
    // create its folder.
    std::filesystem::create_directories(inFolder / "Takes");
    // The unnamed stream closes its file at the end of the statement. Directly in the folder stand
    // "Takes", "Mix.wav" and "Notes.txt"; "Take 1.wav" is one level further down.
    for (const char* name : {"Mix.wav", "Notes.txt", "Takes/Take 1.wav"})
        std::ofstream(inFolder / name, std::ios::binary) << "sample data\n";
}

// Prepares the folders, the preferences and the pictures before the application object is made,
// since the application's steps use all of these. Returns 1 if the scratch folder or the main
// window cannot be made, and 0 after a full run.
int main(int, char** argv)
{
    // A relative program path is resolved against the current directory, so this is done first,
    // before anything could change that directory.
    gDataFolder = std::filesystem::absolute(argv[0]).parent_path();
    try
    {
        gScratch = std::make_unique<sample::ScratchFolder>();
        UseScratchPreferences(gScratch->Preferences());
        WriteSessionFiles(gScratch->SessionFiles());
    }
    catch (const std::filesystem::filesystem_error& error)
    {
        std::printf("the scratch folder could not be made: %s\n", error.what());
        return 1;
    }
    gPictures = std::make_unique<sample::PictureFolder>(gDataFolder / "sample-pictures");
    // Menu items of user commands that nobody answers for are disabled.
    zyl::app::AppBase::AutoDisableUserCmds(1000);
    SampleApp app;
    zyl::app::AppInitArgs args;
    // A null name gives the handle of the program's own executable, which here serves for its
    // resources as well.
    args.mAppInstance = GetModuleHandleW(nullptr);
    args.mResourceInstance = args.mAppInstance;
    args.mWindowClassName = Wide(u"ZylSampleWindow");
    args.mTitle = Wide(u"Zyl Sample");

    std::printf("start-up:\n");
    if (!app.Initialize(args))
    {
        std::printf("  the main window could not be made\n");
        // Terminate also follows a failed start, to take down what was already made. The scratch
        // folder still goes, as its global owner is destroyed when the program exits.
        app.Terminate();
        return 1;
    }
    std::printf("  main window shown\n");
    std::printf("event loop:\n");
    // Returns after the main window's close has been accepted, which the script brings about with
    // its second attempt.
    app.RunEventLoop();
    std::printf("shut-down:\n");
    app.Terminate();
    std::printf("  %zu pictures of the views are in %s\n", gPictures->Written().size(), gPictures->Path().u8string().c_str());
    // Comes after Terminate, so that the preferences folder is still there while the framework
    // shuts down.
    gScratch.reset();
    std::printf("  done\n");
    return 0;
}
