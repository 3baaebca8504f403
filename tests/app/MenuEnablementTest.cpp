// Menus brought up to date as they open: a started application's main window receives
// WM_INITMENUPOPUP and asks the real command chains about each item.

#include "TestApp.h"
#include "win32/Win32TestSupport.h"

#include "zyl/uisupport/CommandAttachment.h"
#include "zyl/uisupport/KeyCommandManager.h"

#include "rynworkspace/testing/Testing.h"
#include "rynworkspace/workspace/TopLevelWindow.h"
#include "rynworkspace/workspace/Workspace.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using ryncore::UTF16String;
using zyl::uisupport::KeyCommandManager;
using win32tests::Asking;
using win32tests::Wide;

constexpr std::int32_t kFirstUserCommand = 1000;

struct Answer
{
    bool enabled = false;
    bool checked = false;
    UTF16String text;
};

// Answers the enablement question for the commands it was given, and throws for one.
class MenuCommands : public zyl::uisupport::CommandAttachment
{
public:
    std::map<std::int32_t, Answer> answers;
    std::int32_t failing = 0;
    std::vector<std::int32_t> asked;

private:
    bool DoHandleCommand(std::int32_t) override { return false; }
    bool DoCommandEnabled(std::int32_t inCommand, bool& ioEnabled, bool& ioChecked, UTF16String& ioText) override
    {
        asked.push_back(inCommand);
        if (inCommand == failing)
            throw std::runtime_error("enablement failed");
        const auto answer = answers.find(inCommand);
        if (answer == answers.end())
            return false;
        ioEnabled = answer->second.enabled;
        ioChecked = answer->second.checked;
        ioText = answer->second.text;
        return true;
    }
};

class MenuApp : public apptest::TestApp
{
public:
    std::function<void(HMENU)> beforePopup;

private:
    void DoBeforeMenuPopup(HMENU inMenu) override
    {
        log.Add("BeforeMenuPopup");
        if (beforePopup)
            beforePopup(inMenu);
    }
};

// Ctrl+ the letter, bound globally to the command; the text that menus show for it.
UTF16String BindControlKey(std::int32_t inCommand, char16_t inLetter)
{
    const auto code = rynui::ui::KeyboardCode::CreateFromKeyboardChar(inLetter, false);
    const ryncore::utility::ModifierFlags control(ryncore::utility::modifiers::kCommand);
    KeyCommandManager::Get().AddKeyMapping(inCommand, code, control, rynui::ui::KeyboardEvent::kKeyDown, nullptr, false);
    return KeyCommandManager::GetShortcutString(code, control);
}

class MenuEnablement : public ::testing::Test
{
protected:
    void SetUp() override
    {
        apptest::MakePrefsDir();
        ASSERT_TRUE(mApp.Initialize(mArgs));
        mWindow = mApp.GetWorkspace()->GetMainTopLevelWindow()->GetPlatformWindow(false);
        mApp.AddAttachment(&mCommands);
        mMenu = CreatePopupMenu();
    }

    void TearDown() override
    {
        DestroyMenu(mMenu);
        mApp.RemoveAttachment(&mCommands);
        mApp.Terminate();
    }

    // What Windows sends the window before the menu shows.
    LRESULT Open(HMENU inMenu)
    {
        return SendMessageW(mWindow, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(inMenu), 0);
    }

    void Append(std::int32_t inCommand, const UTF16String& inText, UINT inFlags = MF_STRING)
    {
        ASSERT_TRUE(AppendMenuW(mMenu, inFlags, static_cast<UINT>(inCommand), Wide(inText.c_str())));
    }

    void SetState(UINT inPosition, UINT inState)
    {
        MENUITEMINFOW info = Asking(MIIM_STATE);
        info.fState = inState;
        ASSERT_TRUE(SetMenuItemInfoW(mMenu, inPosition, TRUE, &info));
    }

    MENUITEMINFOW Read(UINT inPosition)
    {
        MENUITEMINFOW info = Asking(MIIM_STATE | MIIM_FTYPE | MIIM_ID);
        EXPECT_TRUE(GetMenuItemInfoW(mMenu, inPosition, TRUE, &info));
        return info;
    }

    UTF16String TextAt(UINT inPosition)
    {
        MENUITEMINFOW info = Asking(MIIM_STRING);
        EXPECT_TRUE(GetMenuItemInfoW(mMenu, inPosition, TRUE, &info));
        UTF16String text(info.cch + 1, u'\0');
        info.dwTypeData = reinterpret_cast<LPWSTR>(text.data());
        info.cch = static_cast<UINT>(text.size());
        EXPECT_TRUE(GetMenuItemInfoW(mMenu, inPosition, TRUE, &info));
        text.resize(info.cch);
        return text;
    }

    MenuApp mApp;
    zyl::app::AppInitArgs mArgs = apptest::MakeArgs();
    HWND mWindow = nullptr;
    MenuCommands mCommands;
    HMENU mMenu = nullptr;
};

TEST_F(MenuEnablement, AnAnsweredItemTakesTheAnswersStateAndCheckStyleAlone)
{
    constexpr std::int32_t kRadio = 1005;
    rynworkspace::testing::SetCommandCheckStyleRadio(kRadio, true);
    struct Case
    {
        std::int32_t command;
        UINT appendFlags;
        UINT stateBefore;
        Answer answer;
        UINT state;
        UINT type;
    };
    const std::vector<Case> cases = {
        {1001, MF_STRING, MFS_GRAYED | MFS_CHECKED, {true, false, u""}, MFS_ENABLED, MFT_STRING},
        {1002, MF_STRING, MFS_ENABLED, {false, true, u""}, MFS_DISABLED | MFS_GRAYED | MFS_CHECKED, MFT_STRING},
        {1003, MF_STRING, MFS_DEFAULT | MFS_HILITE, {true, true, u""}, MFS_CHECKED, MFT_STRING},
        {1004, MF_STRING | MFT_RADIOCHECK, MFS_CHECKED, {true, true, u""}, MFS_CHECKED, MFT_STRING},
        {kRadio, MF_STRING, MFS_ENABLED, {true, true, u""}, MFS_CHECKED, MFT_RADIOCHECK},
    };
    for (const Case& test : cases)
    {
        Append(test.command, u"Item");
        SetState(GetMenuItemCount(mMenu) - 1, test.stateBefore);
        mCommands.answers[test.command] = test.answer;
    }
    // A separator is no command: nobody is asked about it, and it stays as it is.
    Append(0, u"", MF_SEPARATOR);
    mCommands.answers[0] = {true, true, u"Separator"};

    EXPECT_EQ(Open(mMenu), 0);

    for (UINT position = 0; position < cases.size(); ++position)
    {
        SCOPED_TRACE(cases[position].command);
        const MENUITEMINFOW item = Read(position);
        EXPECT_EQ(item.fState, cases[position].state);
        EXPECT_EQ(item.fType, cases[position].type);
    }
    EXPECT_EQ(GetMenuState(mMenu, static_cast<UINT>(cases.size()), MF_BYPOSITION),
        static_cast<UINT>(MF_SEPARATOR | MF_GRAYED | MF_DISABLED));
    const std::vector<std::int32_t> asked = {1001, 1002, 1003, 1004, kRadio};
    EXPECT_EQ(mCommands.asked, asked);
}

TEST_F(MenuEnablement, TheTextIsTheAnswersOrTheItemsOwnCutAtItsFirstTabThenTheShortcut)
{
    const UTF16String save = BindControlKey(1001, u'S');
    ASSERT_FALSE(save.empty());
    struct Case
    {
        const char* what;
        UTF16String itemText;
        UTF16String handlerText;
        std::int32_t command;
        bool showShortcuts;
        UTF16String text;
    };
    const std::vector<Case> cases = {
        {"own text, old shortcut replaced", u"Save\tCtrl+Q", u"", 1001, true, u"Save\t" + save},
        {"handler's text", u"Save", u"Save Drawing", 1001, true, u"Save Drawing\t" + save},
        {"handler's text with a tab", u"Save", u"Save Drawing\tF2", 1001, true, u"Save Drawing\t" + save},
        {"no shortcut bound", u"Undo\tCtrl+Z", u"", 1002, true, u"Undo"},
        {"shortcuts not shown", u"Save\tCtrl+Q", u"", 1001, false, u"Save"},
        {"shortcuts not shown, handler's text", u"Save", u"Keep\tF2", 1001, false, u"Keep"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        HMENU menu = CreatePopupMenu();
        AppendMenuW(menu, MF_STRING, static_cast<UINT>(test.command), Wide(test.itemText.c_str()));
        mCommands.answers[test.command] = {true, false, test.handlerText};
        mApp.SetUpdateMenuItemShortcutsFromKeyCmdMgr(test.showShortcuts);
        std::swap(menu, mMenu);

        Open(mMenu);
        EXPECT_EQ(TextAt(0), test.text);

        std::swap(menu, mMenu);
        DestroyMenu(menu);
    }

    // Opened again, the menu still shows one shortcut.
    mApp.SetUpdateMenuItemShortcutsFromKeyCmdMgr(true);
    Append(1001, u"Save");
    mCommands.answers[1001] = {true, false, u""};
    Open(mMenu);
    Open(mMenu);
    EXPECT_EQ(TextAt(0), u"Save\t" + save);
}

TEST_F(MenuEnablement, TextsLongerThanTheFirstReadAreKeptWhole)
{
    const UTF16String shortcut = BindControlKey(1001, u'L');
    struct Case
    {
        std::size_t length;
        bool handlersText;
    };
    const std::vector<Case> cases = {{509, false}, {510, false}, {511, false}, {2000, false}, {2000, true}};
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.length);
        UTF16String text;
        for (std::size_t index = 0; index < test.length; ++index)
            text.push_back(static_cast<char16_t>(u'a' + index % 26));
        HMENU menu = CreatePopupMenu();
        AppendMenuW(menu, MF_STRING, 1001, Wide(test.handlersText ? u"Short" : (text + u"\tCtrl+Old").c_str()));
        mCommands.answers[1001] = {true, false, test.handlersText ? text : u""};
        std::swap(menu, mMenu);

        Open(mMenu);
        EXPECT_EQ(TextAt(0), text + u"\t" + shortcut);

        std::swap(menu, mMenu);
        DestroyMenu(menu);
    }
}

TEST_F(MenuEnablement, UnansweredUserCommandsOutsideTheSystemRangeAreDisabled)
{
    zyl::app::AppBase::AutoDisableUserCmds(kFirstUserCommand);
    HMENU subMenu = CreatePopupMenu();
    AppendMenuW(subMenu, MF_STRING | MF_CHECKED, 2000, Wide(u"Inner"));
    struct Case
    {
        std::int32_t command;
        bool disabled;
    };
    const std::vector<Case> cases = {
        {kFirstUserCommand - 1, false},
        {kFirstUserCommand, true},
        {-2, false}, // below the first user command, compared with its sign
        {0xEFFF, true},
        {0xF000, false},
        {0xF180, false},
        {0xF181, true},
    };
    for (const Case& test : cases)
        Append(test.command, u"Item", MF_STRING | MF_CHECKED);
    ASSERT_TRUE(AppendMenuW(mMenu, MF_POPUP | MF_CHECKED, reinterpret_cast<UINT_PTR>(subMenu), Wide(u"Sub")));
    Append(1001, u"Answered", MF_STRING | MF_CHECKED);
    mCommands.answers[1001] = {true, true, u""};

    Open(mMenu);

    for (UINT position = 0; position < cases.size(); ++position)
    {
        SCOPED_TRACE(cases[position].command);
        EXPECT_EQ(Read(position).fState,
            cases[position].disabled ? static_cast<UINT>(MFS_DISABLED | MFS_GRAYED) : static_cast<UINT>(MFS_CHECKED));
    }
    // The item that opens a submenu is kept; the submenu waits until it opens itself.
    const auto opener = static_cast<UINT>(cases.size());
    EXPECT_EQ(Read(opener).fState, static_cast<UINT>(MFS_CHECKED));
    EXPECT_EQ(GetMenuState(subMenu, 0, MF_BYPOSITION), static_cast<UINT>(MF_CHECKED));
    EXPECT_EQ(Read(opener + 1).fState, static_cast<UINT>(MFS_CHECKED));
}

TEST_F(MenuEnablement, WithoutAutomaticDisablingUnansweredItemsStayExactlyAsTheyWere)
{
    Append(kFirstUserCommand, u"Old\tCtrl+O", MF_STRING | MFT_RADIOCHECK | MF_GRAYED | MF_CHECKED);
    const MENUITEMINFOW before = Read(0);

    Open(mMenu);

    const MENUITEMINFOW after = Read(0);
    EXPECT_EQ(after.fState, before.fState);
    EXPECT_EQ(after.fType, before.fType);
    EXPECT_EQ(TextAt(0), u"Old\tCtrl+O");
}

TEST_F(MenuEnablement, TheHostAdjustsTheMenuBeforeItsItemsAreAsked)
{
    Append(1001, u"Before");
    mCommands.answers[1001] = {true, false, u""};
    mCommands.answers[1002] = {false, false, u"Added"};
    mApp.beforePopup = [this](HMENU inMenu) {
        EXPECT_EQ(inMenu, mMenu);
        EXPECT_TRUE(mCommands.asked.empty());
        AppendMenuW(inMenu, MF_STRING, 1002, Wide(u"Placeholder"));
    };

    Open(mMenu);

    EXPECT_EQ(mApp.log.Count("BeforeMenuPopup"), 1);
    const std::vector<std::int32_t> asked = {1001, 1002};
    EXPECT_EQ(mCommands.asked, asked);
    EXPECT_EQ(TextAt(1), u"Added");
    EXPECT_EQ(Read(1).fState, static_cast<UINT>(MFS_DISABLED | MFS_GRAYED));
}

TEST_F(MenuEnablement, AFailingHandlerStopsTheUpdateButNotTheWindow)
{
    for (std::int32_t command : {1001, 1002, 1003})
    {
        Append(command, u"Item");
        mCommands.answers[command] = {false, false, u""};
    }
    mCommands.failing = 1002;

    EXPECT_EQ(Open(mMenu), 0);

    EXPECT_TRUE(mApp.log.Has("error: enablement failed"));
    EXPECT_EQ(Read(0).fState, static_cast<UINT>(MFS_DISABLED | MFS_GRAYED));
    EXPECT_EQ(Read(1).fState, static_cast<UINT>(MFS_ENABLED));
    EXPECT_EQ(Read(2).fState, static_cast<UINT>(MFS_ENABLED));
    EXPECT_TRUE(IsWindow(mWindow));
}

TEST_F(MenuEnablement, AnEmptyOrDestroyedMenuAsksNobody)
{
    HMENU gone = CreatePopupMenu();
    DestroyMenu(gone);
    for (HMENU menu : {mMenu, gone})
    {
        EXPECT_EQ(Open(menu), 0);
        EXPECT_EQ(mApp.UpdateMenuRefEnablement(menu, true, 0), 0);
    }
    EXPECT_TRUE(mCommands.asked.empty());
    EXPECT_EQ(mApp.log.Count("BeforeMenuPopup"), 4);
}

} // namespace
