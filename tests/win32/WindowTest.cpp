// Window classes and windows through Win32 alone: these tests pass on Windows as well.

#include "Win32TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace win32tests;

// Checks the life of window classes and windows: registration, creation and refusal, showing,
// destruction, subclassing, stored values, titles and menus. The fixture empties the shared
// recorder and registers kClass, whose procedure logs each message and then gives a forced answer
// or the default one. A test acts on a window and compares the return value, the last error and
// the logged messages. Tests about destruction or subclassing empty the log after creating their
// window, so that only later messages count.
constexpr const char16_t* kClass = u"ZylWindowTest";

class WindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The recorder is shared by all tests, so the log and the forced answers of the one before
        // must go before any window is made.
        GetRecorder() = {};
        ASSERT_NE(RegisterTestClass(kClass), 0);
    }

    // A handle that was valid once and no longer is, for calls that have to refuse a stale window
    // and not just a null one.
    static HWND DeadWindow()
    {
        HWND window = CreateTestWindow(kClass);
        DestroyWindow(window);
        return window;
    }

    // The destruction messages received, with the window each went to.
    static std::vector<std::pair<HWND, UINT>> DestructionMessages()
    {
        // Keeps the window with each message, because with a parent and a child the codes alone
        // would not tell whose turn it was.
        std::vector<std::pair<HWND, UINT>> found;
        for (const Received& received : GetRecorder().received)
            if (received.message == WM_DESTROY || received.message == WM_NCDESTROY)
                found.emplace_back(received.window, received.message);
        return found;
    }
};

TEST_F(WindowTest, AClassNameIsTakenOnceIgnoringCase)
{
    EXPECT_EQ(RegisterTestClass(u"zylwindowtest"), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));

    HWND window = CreateTestWindow(u"ZYLWINDOWTEST");
    ASSERT_NE(window, nullptr);
    WCHAR name[64] = {};
    // The name comes back as it was registered, not as it was spelled at creation: 13 characters,
    // null not counted. With room for 4, one goes to the null and "Zyl" is left.
    EXPECT_EQ(GetClassNameW(window, name, 64), 13);
    EXPECT_EQ(Utf16(name), kClass);
    EXPECT_EQ(GetClassNameW(window, name, 4), 3);
    EXPECT_EQ(Utf16(name), u"Zyl");
}

TEST_F(WindowTest, AClassCanBeUnregisteredOnlyOnceItHasNoWindows)
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    HWND window = CreateTestWindow(kClass);
    EXPECT_FALSE(UnregisterClassW(Wide(kClass), instance));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_HAS_WINDOWS));

    DestroyWindow(window);
    EXPECT_TRUE(UnregisterClassW(Wide(kClass), instance));
    // The class is gone after the first success, so the same call now fails with another error,
    // and no window can be made from it.
    EXPECT_FALSE(UnregisterClassW(Wide(kClass), instance));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_DOES_NOT_EXIST));
    EXPECT_EQ(CreateTestWindow(kClass), nullptr);
}

// What WM_CREATE carried, kept for checks after creation. The texts are copies, since the pointers
// in the message are only good while it is being handled.
struct CreationSeen
{
    LPVOID params = nullptr;
    int width = 0;
    int height = 0;
    std::u16string name;
    // The window's own title, read during WM_CREATE; it shows that the title is already in place
    // by then.
    std::u16string title;
};

// Global because a window procedure is a plain function and cannot capture a test's variables.
CreationSeen gCreationSeen;

LRESULT CALLBACK CreationProc(HWND inWindow, UINT inMessage, WPARAM inWParam, LPARAM inLParam)
{
    if (inMessage == WM_CREATE)
    {
        // For WM_CREATE, lParam points to the creation request. The name in it goes straight to a
        // string, so windows of this class must be created with a title.
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(inLParam);
        gCreationSeen = {create->lpCreateParams, create->cx, create->cy, Utf16(create->lpszName),
            WindowText(inWindow)};
    }
    return RecordingProc(inWindow, inMessage, inWParam, inLParam);
}

TEST_F(WindowTest, CreationSendsNcCreateThenCreateWithTheRequest)
{
    ASSERT_NE(RegisterTestClass(u"ZylCreationTest", CreationProc), 0);
    // Only its address matters: it must arrive unchanged as the creation parameter.
    int creationData = 0;
    HWND window = CreateWindowExW(0, Wide(u"ZylCreationTest"), Wide(u"Main"), WS_OVERLAPPEDWINDOW,
        CW_USEDEFAULT, CW_USEDEFAULT, 600, 320, nullptr, nullptr, GetModuleHandleW(nullptr),
        &creationData);
    ASSERT_NE(window, nullptr);

    EXPECT_EQ(MessagesAmong({WM_NCCREATE, WM_CREATE}), (std::vector<UINT>{WM_NCCREATE, WM_CREATE}));
    EXPECT_EQ(gCreationSeen.params, &creationData);
    EXPECT_EQ(gCreationSeen.width, 600);
    EXPECT_EQ(gCreationSeen.height, 320);
    EXPECT_EQ(gCreationSeen.name, u"Main");
    EXPECT_EQ(gCreationSeen.title, u"Main");

    RECT rect = {};
    ASSERT_TRUE(GetWindowRect(window, &rect));
    EXPECT_EQ(rect.right - rect.left, 600);
    EXPECT_EQ(rect.bottom - rect.top, 320);
    EXPECT_FALSE(IsWindowVisible(window));
}

TEST_F(WindowTest, TheTitleIsSetByTheDefaultAnswerToNcCreate)
{
    // TRUE lets creation go on, but a forced answer keeps the message from DefWindowProcW, which
    // is what stores the title.
    GetRecorder().answers[WM_NCCREATE] = TRUE;
    HWND window = CreateTestWindow(kClass, u"Never shown");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(WindowText(window), u"");
}

// A refused window never gets WM_DESTROY, only WM_NCDESTROY.
TEST_F(WindowTest, ARefusedCreationLeavesNoWindow)
{
    // Each message has its own way to refuse: WM_NCCREATE with FALSE, WM_CREATE with -1.
    const std::pair<UINT, LRESULT> refusals[] = {{WM_NCCREATE, FALSE}, {WM_CREATE, -1}};
    for (const auto& [refused, refusal] : refusals)
    {
        SCOPED_TRACE(refused);
        GetRecorder() = {};
        GetRecorder().answers[refused] = refusal;
        EXPECT_EQ(CreateTestWindow(kClass), nullptr);
        ASSERT_FALSE(GetRecorder().received.empty());
        // Creation returned null, so the handle has to come from the log.
        EXPECT_FALSE(IsWindow(GetRecorder().received.front().window));
        // Refusing WM_NCCREATE stops creation before WM_CREATE is sent, so only WM_NCDESTROY is
        // left of the three.
        const std::vector<UINT> expected = refused == WM_CREATE
            ? std::vector<UINT>{WM_CREATE, WM_NCDESTROY}
            : std::vector<UINT>{WM_NCDESTROY};
        EXPECT_EQ(MessagesAmong({WM_CREATE, WM_DESTROY, WM_NCDESTROY}), expected);
    }
}

TEST_F(WindowTest, AVisibleStyleShowsTheWindowAfterCreation)
{
    HWND window = CreateTestWindow(kClass, u"Test", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(MessagesAmong({WM_CREATE, WM_SHOWWINDOW}),
        (std::vector<UINT>{WM_CREATE, WM_SHOWWINDOW}));
}

TEST_F(WindowTest, ShowWindowAnswersThePreviousVisibilityAndAnnouncesChangesOnly)
{
    HWND window = CreateTestWindow(kClass);
    // The result tells whether the window was visible before the call, not whether the call
    // worked: FALSE here, then TRUE twice.
    EXPECT_FALSE(ShowWindow(window, SW_SHOW));
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_TRUE(ShowWindow(window, SW_SHOW));
    EXPECT_TRUE(ShowWindow(window, SW_HIDE));
    EXPECT_FALSE(IsWindowVisible(window));
    EXPECT_TRUE(UpdateWindow(window));

    std::vector<WPARAM> shown;
    for (const Received& received : GetRecorder().received)
        if (received.message == WM_SHOWWINDOW)
            shown.push_back(received.wParam);
    // Three calls but two changes: showing a window that is already visible sends nothing.
    EXPECT_EQ(shown, (std::vector<WPARAM>{TRUE, FALSE}));
}

TEST_F(WindowTest, DestructionSendsDestroyThenNcDestroyAndEndsTheHandle)
{
    HWND window = CreateTestWindow(kClass);
    // Drops the messages from creation but keeps any forced answers.
    GetRecorder().received.clear();
    EXPECT_TRUE(DestroyWindow(window));

    EXPECT_EQ(MessagesAmong({WM_DESTROY, WM_NCDESTROY}),
        (std::vector<UINT>{WM_DESTROY, WM_NCDESTROY}));
    EXPECT_FALSE(IsWindow(window));
    // From here on the handle is dead, and each call answers FALSE or 0 rather than reaching the
    // window procedure.
    EXPECT_FALSE(DestroyWindow(window));
    EXPECT_EQ(SendMessageW(window, WM_QUERYENDSESSION, 0, 0), 0);
    EXPECT_EQ(GetWindowTextLengthW(window), 0);
    EXPECT_FALSE(ShowWindow(window, SW_SHOW));
}

TEST_F(WindowTest, DestroyingAParentDestroysItsChildrenBetweenItsTwoMessages)
{
    HWND parent = CreateTestWindow(kClass);
    HWND child = CreateTestWindow(kClass, u"Child", WS_CHILD, parent);
    ASSERT_NE(child, nullptr);
    GetRecorder().received.clear();

    DestroyWindow(parent);

    EXPECT_FALSE(IsWindow(child));
    // The parent hears WM_DESTROY while its child still exists, and WM_NCDESTROY only after the
    // child has gone through both of its own.
    const std::vector<std::pair<HWND, UINT>> expected = {{parent, WM_DESTROY},
        {child, WM_DESTROY}, {child, WM_NCDESTROY}, {parent, WM_NCDESTROY}};
    EXPECT_EQ(DestructionMessages(), expected);
}

TEST_F(WindowTest, AChildWindowNeedsAParent)
{
    EXPECT_EQ(CreateTestWindow(kClass, u"Child", WS_CHILD), nullptr);
    // A parent that has been destroyed counts as little as none at all.
    EXPECT_EQ(CreateTestWindow(kClass, u"Child", WS_CHILD, DeadWindow()), nullptr);
}

// Destroys its window while handling WM_USER. The first call comes back into this procedure with
// the destruction messages, which go on to RecordingProc; the second finds the handle already
// dead. The 7 must still reach the sender although the window is gone.
LRESULT CALLBACK SelfDestroyingProc(HWND inWindow, UINT inMessage, WPARAM inWParam, LPARAM inLParam)
{
    if (inMessage != WM_USER)
        return RecordingProc(inWindow, inMessage, inWParam, inLParam);
    DestroyWindow(inWindow);
    DestroyWindow(inWindow);
    return 7;
}

TEST_F(WindowTest, AWindowMayDestroyItselfWhileAnsweringAMessage)
{
    ASSERT_NE(RegisterTestClass(u"ZylSelfDestroying", SelfDestroyingProc), 0);
    HWND window = CreateTestWindow(u"ZylSelfDestroying");
    EXPECT_EQ(SendMessageW(window, WM_USER, 0, 0), 7);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(MessagesAmong({WM_DESTROY, WM_NCDESTROY}),
        (std::vector<UINT>{WM_DESTROY, WM_NCDESTROY}));
}

TEST_F(WindowTest, TheDefaultProcedureClosesAndAgreesToEndTheSession)
{
    struct Case
    {
        UINT message;
        LRESULT answer;
        bool survives;
    };
    // An unknown message is answered with 0 and does nothing; WM_CLOSE is answered with 0 too, but
    // destroys the window.
    const Case cases[] = {
        {WM_QUERYENDSESSION, TRUE, true},
        {WM_USER + 5, 0, true},
        {WM_CLOSE, 0, false},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.message);
        HWND window = CreateTestWindow(kClass);
        EXPECT_EQ(SendMessageW(window, test.message, 0, 0), test.answer);
        EXPECT_EQ(IsWindow(window) != FALSE, test.survives);
        // Clears up the windows that survived; for the one closed already this just answers FALSE.
        DestroyWindow(window);
    }
}

TEST_F(WindowTest, TheDefaultEraseAnswersWhetherTheClassHasABackground)
{
    WNDCLASSW painted = {};
    painted.lpfnWndProc = DefWindowProcW;
    painted.hInstance = GetModuleHandleW(nullptr);
    // A system colour is given as its index plus one. COLOR_SCROLLBAR is 0, so without the
    // addition the brush would be null, which means no background.
    painted.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_SCROLLBAR + 1);
    painted.lpszClassName = Wide(u"ZylPainted");
    ASSERT_NE(RegisterClassW(&painted), 0);

    EXPECT_EQ(SendMessageW(CreateTestWindow(u"ZylPainted"), WM_ERASEBKGND, 0, 0), 1);
    // RegisterTestClass leaves the brush null, so the default answer says that nothing was erased.
    EXPECT_EQ(SendMessageW(CreateTestWindow(kClass), WM_ERASEBKGND, 0, 0), 0);
}

// The procedure that Subclass replaced; it must be set before Subclass passes a message on.
WNDPROC gOriginal = nullptr;

LRESULT CALLBACK Subclass(HWND inWindow, UINT inMessage, WPARAM inWParam, LPARAM inLParam)
{
    if (inMessage == WM_USER)
        return 42;
    // The stored value may be a handle that only CallWindowProcW understands, not a function's
    // address, so it is not called directly.
    return CallWindowProcW(gOriginal, inWindow, inMessage, inWParam, inLParam);
}

TEST_F(WindowTest, ASubclassSeesMessagesFirstAndPassesTheRestOn)
{
    HWND window = CreateTestWindow(kClass);
    gOriginal = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Subclass)));
    EXPECT_EQ(gOriginal, RecordingProc);
    EXPECT_EQ(GetWindowLongPtrW(window, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(Subclass));
    GetRecorder().received.clear();

    EXPECT_EQ(SendMessageW(window, WM_USER, 0, 0), 42);
    // WM_USER was answered by Subclass alone and never reached RecordingProc.
    EXPECT_TRUE(GetRecorder().received.empty());
    EXPECT_EQ(SendMessageW(window, WM_QUERYENDSESSION, 0, 0), TRUE);
    EXPECT_EQ(MessagesAmong({WM_QUERYENDSESSION}), (std::vector<UINT>{WM_QUERYENDSESSION}));

    MSG message = {};
    message.hwnd = window;
    message.message = WM_USER;
    // A dispatched message goes to the window's current procedure, just as a sent one does.
    EXPECT_EQ(DispatchMessageW(&message), 42);

    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(gOriginal));
    // With the old procedure back, WM_USER gets the default answer of 0 again.
    EXPECT_EQ(SendMessageW(window, WM_USER, 0, 0), 0);
}

TEST_F(WindowTest, StyleAndUserDataAreKeptPerWindow)
{
    HWND window = CreateTestWindow(kClass);
    const auto style = [window] { return static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)); };
    // Only the bits asked for are compared, since Windows may add some of its own to the style.
    EXPECT_EQ(style() & (WS_OVERLAPPEDWINDOW | WS_VISIBLE), static_cast<DWORD>(WS_OVERLAPPEDWINDOW));
    ShowWindow(window, SW_SHOW);
    EXPECT_NE(style() & WS_VISIBLE, 0u);
    // Indexes from 0 up address extra bytes that a class reserves for its windows. This class
    // reserves none, so 4 is out of range.
    EXPECT_EQ(GetWindowLongPtrW(window, 4), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_INDEX));

    // The setter answers the previous value, and 0 can mean that or a failure. Clearing the last
    // error first tells them apart: it stays 0 here, while the stale window below leaves an error.
    SetLastError(0);
    EXPECT_EQ(SetWindowLongPtrW(window, GWLP_USERDATA, 1234), 0);
    EXPECT_EQ(GetLastError(), 0u);
    EXPECT_EQ(GetWindowLongPtrW(window, GWLP_USERDATA), 1234);
    EXPECT_EQ(SetWindowLongPtrW(window, GWLP_USERDATA, 5), 1234);

    EXPECT_EQ(SetWindowLongPtrW(DeadWindow(), GWLP_USERDATA, 1), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
}

TEST_F(WindowTest, WindowTextIsCutToTheBufferWithItsNull)
{
    HWND window = CreateTestWindow(kClass, u"Hello");
    EXPECT_EQ(GetWindowTextLengthW(window), 5);
    struct Case
    {
        int capacity;
        int copied;
        std::u16string text;
    };
    // The capacity counts the null: 6 just holds "Hello", 5 cuts it to "Hell", and 1 leaves room
    // for the null alone.
    const Case cases[] = {{64, 5, u"Hello"}, {6, 5, u"Hello"}, {5, 4, u"Hell"}, {1, 0, u""}};
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.capacity);
        WCHAR buffer[64];
        // Filled with other characters, so that the text ends correctly only if the call writes
        // the null itself.
        std::fill(std::begin(buffer), std::end(buffer), WCHAR('#'));
        EXPECT_EQ(GetWindowTextW(window, buffer, test.capacity), test.copied);
        EXPECT_EQ(Utf16(buffer), test.text);
    }

    EXPECT_TRUE(SetWindowTextW(window, Wide(u"Renamed")));
    EXPECT_EQ(WindowText(window), u"Renamed");
    // A null text is accepted and clears the title.
    EXPECT_TRUE(SetWindowTextW(window, nullptr));
    EXPECT_EQ(GetWindowTextLengthW(window), 0);
}

TEST_F(WindowTest, AWindowsMenuIsDestroyedWithItButAReplacedOneIsNot)
{
    HMENU first = CreateMenu();
    HMENU second = CreateMenu();
    HWND window = CreateTestWindow(kClass, u"Test", WS_OVERLAPPEDWINDOW, nullptr, first);
    EXPECT_EQ(GetMenu(window), first);
    // SetMenu lets go of the first menu without destroying it, so from here on the test has to
    // destroy it.
    EXPECT_TRUE(SetMenu(window, second));
    EXPECT_EQ(GetMenu(window), second);

    DestroyWindow(window);
    EXPECT_TRUE(IsMenu(first));
    // The window owned the menu it had at the end, so that one went with it.
    EXPECT_FALSE(IsMenu(second));
    EXPECT_TRUE(DestroyMenu(first));
    EXPECT_FALSE(DestroyMenu(first));
    EXPECT_FALSE(IsMenu(first));
}

TEST_F(WindowTest, OnlyALiveMenuCanBeGiven)
{
    HMENU gone = CreateMenu();
    DestroyMenu(gone);
    HWND window = CreateTestWindow(kClass);
    EXPECT_FALSE(SetMenu(window, gone));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_MENU_HANDLE));
    // A stale menu handle makes the whole creation fail; the window is not made without a menu
    // instead.
    EXPECT_EQ(CreateTestWindow(kClass, u"Test", WS_OVERLAPPEDWINDOW, nullptr, gone), nullptr);
    // Null is valid, unlike a dead handle, and means no menu.
    EXPECT_TRUE(SetMenu(window, nullptr));
    EXPECT_EQ(GetMenu(window), nullptr);
}

} // namespace
