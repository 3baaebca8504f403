#include "rynworkspace/workspace/TopLevelWindow.h"
#include "rynworkspace/workspace/Workspace.h"

#include "ryncore/config/Error.h"
#include "ryncore/debug/Contract.h"
#include "rynui/ui/OS_Event.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using rynworkspace::workspace::EventCallback;
using rynworkspace::workspace::TopLevelWindow;
using rynworkspace::workspace::Workspace;

constexpr UINT kSumMessage = WM_USER + 1;

// What reached the window, in order: which procedure saw which message, and removals.
struct Seen
{
    std::string who;
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
std::vector<Seen> gSeen;

// Runs in the callback before its own answer; a test sets it to act mid-message.
std::function<void(const rynui::ui::OS_Event&)> gDuringCallback;

LRESULT CALLBACK OwnProc(HWND inWindow, UINT inMessage, WPARAM inWParam, LPARAM inLParam)
{
    gSeen.push_back({"own", inWindow, inMessage, inWParam, inLParam});
    if (inMessage == kSumMessage)
        return 1000 + static_cast<LRESULT>(inWParam) + inLParam;
    return DefWindowProcW(inWindow, inMessage, inWParam, inLParam);
}

void RecordingCallback(rynui::ui::OS_Event* inEvent)
{
    gSeen.push_back({"callback", inEvent->GetHWnd(), inEvent->GetMsg(), inEvent->GetWParam(), inEvent->GetLParam()});
    if (gDuringCallback)
        gDuringCallback(*inEvent);
    if (inEvent->GetMsg() == kSumMessage)
        inEvent->SetResult(static_cast<LRESULT>(inEvent->GetWParam()) + inEvent->GetLParam());
    else
        inEvent->SetResult(DefWindowProcW(inEvent->GetHWnd(), inEvent->GetMsg(), inEvent->GetWParam(), inEvent->GetLParam()));
}

// Records each removal request in the same list as the messages.
class RecordingWorkspace : public Workspace
{
public:
    RecordingWorkspace() : Workspace(true) {}

    bool ChildRequestRemove(const rynui::ui::UI_NodeP& inChild) override
    {
        const auto* window = dynamic_cast<const TopLevelWindow*>(inChild.get());
        gSeen.push_back({window != nullptr && window->IsMain() ? "remove main" : "remove other",
            nullptr, 0, 0, 0});
        return Workspace::ChildRequestRemove(inChild);
    }
};

std::vector<UINT> MessagesSeenBy(const std::string& inWho)
{
    std::vector<UINT> messages;
    for (const Seen& seen : gSeen)
    {
        if (seen.who == inWho)
            messages.push_back(seen.message);
    }
    return messages;
}

void ExpectContractError(const std::function<void()>& inAction)
{
    try
    {
        inAction();
        ADD_FAILURE() << "no contract error";
    }
    catch (const ryncore::Error& error)
    {
        EXPECT_EQ(error.GetKey(), ryncore::debug::kContractViolationKey);
    }
}

// The application's side: its own window class and main window.
class TopLevelWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = OwnProc;
        windowClass.hInstance = Instance();
        windowClass.lpszClassName = reinterpret_cast<LPCWSTR>(u"TestMainWindow");
        ASSERT_NE(RegisterClassW(&windowClass), 0);
        mMainWindow = CreateWindowExW(0, windowClass.lpszClassName, windowClass.lpszClassName,
            WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 600, 320, nullptr, nullptr, Instance(), nullptr);
        ASSERT_NE(mMainWindow, nullptr);
        gSeen.clear();
    }

    void TearDown() override
    {
        gDuringCallback = nullptr;
        if (IsWindow(mMainWindow))
            DestroyWindow(mMainWindow);
    }

    static HINSTANCE Instance() { return GetModuleHandleW(nullptr); }

    void Attach(EventCallback inCallback)
    {
        mWorkspace->AttachToClientApp(Instance(), Instance(), mMainWindow, inCallback, false);
    }

    HWND mMainWindow = nullptr;
    boost::intrusive_ptr<Workspace> mWorkspace{new RecordingWorkspace};
};

TEST_F(TopLevelWindowTest, MessagesReachTheCallbackWithTheirFieldsAndItsResultComesBack)
{
    Attach(RecordingCallback);
    TopLevelWindow* main = mWorkspace->GetMainTopLevelWindow();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->IsMain());
    EXPECT_EQ(main->GetPlatformWindow(false), mMainWindow);

    EXPECT_EQ(SendMessageW(mMainWindow, kSumMessage, 7, 35), 42);
    ASSERT_EQ(gSeen.size(), 1u);
    EXPECT_EQ(gSeen[0].who, "callback");
    EXPECT_EQ(gSeen[0].window, mMainWindow);
    EXPECT_EQ(gSeen[0].message, kSumMessage);
    EXPECT_EQ(gSeen[0].wParam, 7u);
    EXPECT_EQ(gSeen[0].lParam, 35);
}

TEST_F(TopLevelWindowTest, WithoutACallbackMessagesGoOnToTheWindowsOwnProcedure)
{
    Attach(nullptr);
    EXPECT_EQ(SendMessageW(mMainWindow, kSumMessage, 7, 35), 1042);
    EXPECT_EQ(MessagesSeenBy("own"), std::vector<UINT>{kSumMessage});
}

TEST_F(TopLevelWindowTest, ClosingTheMainWindowRemovesTheMainTopLevelWindow)
{
    Attach(RecordingCallback);
    const boost::intrusive_ptr<TopLevelWindow> main = mWorkspace->GetMainTopLevelWindow();
    // The application's answer to a close request: it destroys its window mid-message.
    gDuringCallback = [this](const rynui::ui::OS_Event& inEvent) {
        if (inEvent.GetMsg() == WM_CLOSE)
            DestroyWindow(mMainWindow);
    };
    SendMessageW(mMainWindow, WM_CLOSE, 0, 0);

    EXPECT_FALSE(IsWindow(mMainWindow));
    EXPECT_EQ(MessagesSeenBy("callback"), (std::vector<UINT>{WM_CLOSE, WM_DESTROY, WM_NCDESTROY}));
    ASSERT_FALSE(gSeen.empty());
    EXPECT_EQ(gSeen.back().who, "remove main");
    EXPECT_EQ(mWorkspace->ChildSize(), 0u);
    EXPECT_EQ(mWorkspace->GetMainTopLevelWindow(), nullptr);
    EXPECT_EQ(main->GetPlatformWindow(true), nullptr);
    ExpectContractError([&] { main->GetPlatformWindow(false); });
}

TEST_F(TopLevelWindowTest, ACallbackThatDropsTheWorkspaceDoesNotEndTheWindowMidMessage)
{
    Attach(RecordingCallback);
    gDuringCallback = [this](const rynui::ui::OS_Event&) { mWorkspace.reset(); };
    EXPECT_EQ(SendMessageW(mMainWindow, kSumMessage, 1, 2), 3);

    // The window node is gone now, and the window has its own procedure back.
    gDuringCallback = nullptr;
    gSeen.clear();
    EXPECT_EQ(SendMessageW(mMainWindow, kSumMessage, 1, 2), 1003);
    EXPECT_EQ(MessagesSeenBy("callback"), std::vector<UINT>{});
}

TEST_F(TopLevelWindowTest, ACallbackThatDropsTheWorkspaceAsTheWindowDiesLeavesNothingDangling)
{
    Attach(RecordingCallback);
    gDuringCallback = [this](const rynui::ui::OS_Event& inEvent) {
        if (inEvent.GetMsg() == WM_NCDESTROY)
            mWorkspace.reset();
    };
    DestroyWindow(mMainWindow);
    EXPECT_EQ(MessagesSeenBy("callback"), (std::vector<UINT>{WM_DESTROY, WM_NCDESTROY}));
    EXPECT_EQ(mWorkspace, nullptr);
}

TEST_F(TopLevelWindowTest, AWindowThatOutlivesItsWorkspaceGetsItsOwnProcedureBack)
{
    Attach(RecordingCallback);
    mWorkspace.reset();

    DestroyWindow(mMainWindow);
    EXPECT_EQ(MessagesSeenBy("own"), (std::vector<UINT>{WM_DESTROY, WM_NCDESTROY}));
    EXPECT_EQ(MessagesSeenBy("callback"), std::vector<UINT>{});
}

WNDPROC gReplacedByOuter = nullptr;

// Someone else's procedure, put on the main window after the workspace took it over.
LRESULT CALLBACK OuterProc(HWND inWindow, UINT inMessage, WPARAM inWParam, LPARAM inLParam)
{
    gSeen.push_back({"outer", inWindow, inMessage, inWParam, inLParam});
    return CallWindowProcW(gReplacedByOuter, inWindow, inMessage, inWParam, inLParam);
}

TEST_F(TopLevelWindowTest, AProcedurePutOnTopOfOursStillReachesTheOwnOneOnceTheNodeIsGone)
{
    Attach(RecordingCallback);
    gReplacedByOuter = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(mMainWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&OuterProc)));
    mWorkspace.reset();
    EXPECT_EQ(GetWindowLongPtrW(mMainWindow, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&OuterProc));

    EXPECT_EQ(SendMessageW(mMainWindow, kSumMessage, 1, 2), 1003);
    DestroyWindow(mMainWindow);
    EXPECT_EQ(MessagesSeenBy("outer"), (std::vector<UINT>{kSumMessage, WM_DESTROY, WM_NCDESTROY}));
    EXPECT_EQ(MessagesSeenBy("own"), (std::vector<UINT>{kSumMessage, WM_DESTROY, WM_NCDESTROY}));
    EXPECT_EQ(MessagesSeenBy("callback"), std::vector<UINT>{});
}

TEST_F(TopLevelWindowTest, AttachingNeedsAWindowAndHappensOnce)
{
    ExpectContractError([this] { mWorkspace->AttachToClientApp(Instance(), Instance(), nullptr, nullptr, false); });
    EXPECT_EQ(mWorkspace->GetMainTopLevelWindow(), nullptr);

    Attach(RecordingCallback);
    ExpectContractError([this] { Attach(RecordingCallback); });
    EXPECT_EQ(mWorkspace->ChildSize(), 1u);
}

TEST_F(TopLevelWindowTest, AFurtherWindowHasAWindowOfItsOwnAndLeavesWhenItIsDestroyed)
{
    Attach(RecordingCallback);
    const ryncore::geom::IntRect bounds(10, 20, 300, 200);
    boost::intrusive_ptr<TopLevelWindow> window = mWorkspace->CreateTopLevelWindow(true, &bounds);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->IsMain());
    const HWND platformWindow = window->GetPlatformWindow(false);
    EXPECT_NE(platformWindow, mMainWindow);
    EXPECT_TRUE(IsWindowVisible(platformWindow));
    RECT rect{};
    ASSERT_TRUE(GetWindowRect(platformWindow, &rect));
    EXPECT_EQ(rect.left, 10);
    EXPECT_EQ(rect.top, 20);
    EXPECT_EQ(rect.right, 310);
    EXPECT_EQ(rect.bottom, 220);

    EXPECT_FALSE(mWorkspace->ChildRequestRemove(window));
    mWorkspace->ChildPushBack(window);
    DestroyWindow(platformWindow);
    EXPECT_EQ(gSeen.back().who, "remove other");
    EXPECT_EQ(window->GetPlatformWindow(true), nullptr);
    EXPECT_EQ(mWorkspace->ChildSize(), 1u);
    EXPECT_EQ(mWorkspace->GetMainTopLevelWindow()->GetPlatformWindow(false), mMainWindow);
}

TEST_F(TopLevelWindowTest, ReleasingAFurtherWindowDestroysItsWindow)
{
    Attach(RecordingCallback);
    boost::intrusive_ptr<TopLevelWindow> window = mWorkspace->CreateTopLevelWindow(false, nullptr);
    const HWND platformWindow = window->GetPlatformWindow(false);
    EXPECT_FALSE(IsWindowVisible(platformWindow));

    window.reset();
    EXPECT_FALSE(IsWindow(platformWindow));
    EXPECT_TRUE(IsWindow(mMainWindow));
}

} // namespace
