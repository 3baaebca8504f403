// What the stand-in shows of its windows, its class menus and its own safety rules: off
// Windows only.

#include "Win32TestSupport.h"

#include "win32/Testing.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

using namespace win32tests;

// Checks the state that can be read back about windows, the menus that classes give them, and what
// happens when a window is destroyed in the middle of its own creation or destruction. The fixture
// empties the shared recorder and registers kClass before each test. Window procedures pass their
// messages to RecordingProc, which logs them for MessagesAmong, while TopLevelWindows and
// FindWindowState show the windows themselves. DestroyAgainProc and DestroyDuringCreation call
// DestroyWindow from inside a message and still log it, so the tests can check the exact sequence.
constexpr const char16_t* kClass = u"ZylStandInWindow";

class StandInWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GetRecorder() = {};
        // Registering a name already taken answers 0, so this also requires that no earlier test
        // has left kClass registered. A failure here keeps the test body from running.
        ASSERT_NE(RegisterTestClass(kClass), 0);
    }
};

TEST_F(StandInWindowTest, TopLevelWindowsListsTheLiveOnesOldestFirst)
{
    HWND first = CreateTestWindow(kClass, u"First");
    HWND second = CreateTestWindow(kClass, u"Second");
    HWND child = CreateTestWindow(kClass, u"Child", WS_CHILD, second);
    ShowWindow(second, SW_SHOW);

    std::vector<win32testing::WindowState> windows = win32testing::TopLevelWindows();
    // Three windows exist, but the child is not a top-level one.
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(windows[0].handle, first);
    EXPECT_FALSE(windows[0].visible);
    const win32testing::WindowState& shown = windows[1];
    EXPECT_EQ(shown.handle, second);
    EXPECT_EQ(shown.className, kClass);
    EXPECT_EQ(shown.title, u"Second");
    // ShowWindow has added WS_VISIBLE to the style the window was created with.
    EXPECT_EQ(shown.style, static_cast<DWORD>(WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    EXPECT_TRUE(shown.visible);
    EXPECT_EQ(shown.rect.right - shown.rect.left, 600);
    EXPECT_EQ(shown.rect.bottom - shown.rect.top, 320);
    EXPECT_EQ(shown.menu, nullptr);
    EXPECT_EQ(shown.instance, GetModuleHandleW(nullptr));
    EXPECT_EQ(win32testing::FindWindowState(child)->parent, second);

    DestroyWindow(first);
    windows = win32testing::TopLevelWindows();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].handle, second);
    // A destroyed window has no state left, so the result is an empty optional and must be tested
    // before it is dereferenced.
    EXPECT_FALSE(win32testing::FindWindowState(first).has_value());
}

TEST_F(StandInWindowTest, DefaultPlacementIsFixedForOverlappedWindowsAndZeroForChildren)
{
    const RECT byDefault = win32testing::DefaultWindowRect();
    HWND overlapped = CreateWindowExW(0, Wide(kClass), nullptr, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
    RECT rect = {};
    GetWindowRect(overlapped, &rect);
    EXPECT_EQ(rect.left, byDefault.left);
    EXPECT_EQ(rect.top, byDefault.top);
    EXPECT_EQ(rect.right, byDefault.right);
    EXPECT_EQ(rect.bottom, byDefault.bottom);

    HWND child = CreateWindowExW(0, Wide(kClass), nullptr, WS_CHILD, CW_USEDEFAULT, CW_USEDEFAULT,
        50, 40, overlapped, nullptr, nullptr, nullptr);
    GetWindowRect(child, &rect);
    // GetWindowRect answers in screen coordinates. A child placed by default sits at 0, 0 in its
    // parent, and so has the parent's left and top here; its given size of 50 by 40 is kept.
    EXPECT_EQ(rect.left, byDefault.left);
    EXPECT_EQ(rect.top, byDefault.top);
    EXPECT_EQ(rect.right, byDefault.left + 50);
    EXPECT_EQ(rect.bottom, byDefault.top + 40);
}

TEST_F(StandInWindowTest, AClassMenuIsLoadedFromTheRegisteredResource)
{
    struct Case
    {
        const char16_t* className;
        LPCWSTR registered;
        LPCWSTR asked;
        bool loads;
    };
    // In turn: a name that differs only in case, a matching number, a number other than the
    // registered one, and a name for which nothing was registered.
    const Case cases[] = {
        {u"ZylMenuByName", Wide(u"MainMenu"), Wide(u"mainMENU"), true},
        {u"ZylMenuById", MAKEINTRESOURCEW(101), MAKEINTRESOURCEW(101), true},
        {u"ZylMenuOtherId", MAKEINTRESOURCEW(102), MAKEINTRESOURCEW(103), false},
        {u"ZylMenuUnknown", nullptr, Wide(u"Missing"), false},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(testing::Message() << "case " << (&test - cases));
        const HMENU registered =
            test.registered != nullptr ? win32testing::RegisterMenuResource(test.registered) : nullptr;
        ASSERT_NE(RegisterTestClass(test.className, RecordingProc, test.asked), 0);
        HWND window = CreateTestWindow(test.className);
        EXPECT_EQ(GetMenu(window), test.loads ? registered : nullptr);
    }
}

TEST_F(StandInWindowTest, EachWindowOfAMenuClassGetsAMenuOfItsOwn)
{
    const HMENU registered = win32testing::RegisterMenuResource(Wide(u"AppMenu"));
    ASSERT_NE(RegisterTestClass(u"ZylMenuClass", RecordingProc, Wide(u"AppMenu")), 0);
    HMENU given = CreateMenu();

    HWND first = CreateTestWindow(u"ZylMenuClass");
    HWND second = CreateTestWindow(u"ZylMenuClass");
    // A menu given at creation wins over the one named by the class.
    HWND explicitMenu = CreateTestWindow(u"ZylMenuClass", u"Test", WS_OVERLAPPEDWINDOW, nullptr, given);

    // The first window takes the registered menu itself, so destroying that window ends the
    // registered handle. The second has a separate menu, which must survive.
    EXPECT_EQ(GetMenu(first), registered);
    EXPECT_NE(GetMenu(second), nullptr);
    EXPECT_NE(GetMenu(second), registered);
    EXPECT_EQ(GetMenu(explicitMenu), given);
    DestroyWindow(first);
    EXPECT_FALSE(IsMenu(registered));
    EXPECT_TRUE(IsMenu(GetMenu(second)));
}

// Windows would send WM_DESTROY again for a destruction asked for during WM_DESTROY; the
// stand-in lets the running one finish instead.
LRESULT CALLBACK DestroyAgainProc(HWND inWindow, UINT inMessage, WPARAM inWParam, LPARAM inLParam)
{
    if (inMessage == WM_DESTROY || inMessage == WM_NCDESTROY)
    {
        // The nested call answers TRUE but sends no further messages; if it sent WM_DESTROY again,
        // this procedure would call itself without end.
        EXPECT_TRUE(DestroyWindow(inWindow));
    }
    return RecordingProc(inWindow, inMessage, inWParam, inLParam);
}

TEST_F(StandInWindowTest, ADestructionAskedForDuringItselfIsLeftToFinish)
{
    ASSERT_NE(RegisterTestClass(u"ZylDestroyAgain", DestroyAgainProc), 0);
    HWND window = CreateTestWindow(u"ZylDestroyAgain");
    EXPECT_TRUE(DestroyWindow(window));
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(MessagesAmong({WM_DESTROY, WM_NCDESTROY}),
        (std::vector<UINT>{WM_DESTROY, WM_NCDESTROY}));
}

// The message at which DestroyDuringCreation destroys its window; to be set before the window is
// created.
UINT gDestroyDuring = 0;

LRESULT CALLBACK DestroyDuringCreation(HWND inWindow, UINT inMessage, WPARAM inWParam, LPARAM inLParam)
{
    // The answer is taken while the window still exists and is returned unchanged, so a null
    // result from creation comes from the destruction and not from a refusal.
    const LRESULT answer = RecordingProc(inWindow, inMessage, inWParam, inLParam);
    if (inMessage == gDestroyDuring)
        DestroyWindow(inWindow);
    return answer;
}

TEST_F(StandInWindowTest, AWindowDestroyedWhileBeingCreatedIsNotReturned)
{
    ASSERT_NE(RegisterTestClass(u"ZylShortLived", DestroyDuringCreation), 0);
    // Three moments of creation, from the first message to the showing; WM_SHOWWINDOW is sent only
    // because the style below includes WS_VISIBLE.
    for (UINT message : {WM_NCCREATE, WM_CREATE, WM_SHOWWINDOW})
    {
        SCOPED_TRACE(message);
        GetRecorder() = {};
        gDestroyDuring = message;
        EXPECT_EQ(CreateTestWindow(u"ZylShortLived", u"Test", WS_OVERLAPPEDWINDOW | WS_VISIBLE), nullptr);
        EXPECT_EQ(MessagesAmong({WM_NCDESTROY}), std::vector<UINT>{WM_NCDESTROY});
        EXPECT_TRUE(win32testing::TopLevelWindows().empty());
    }
}

} // namespace
