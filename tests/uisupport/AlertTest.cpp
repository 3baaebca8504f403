/*
 * Checks how Alert turns a type, an icon and an owner node into a Windows message box, and the
 * pressed button back into a response. Tests that care about the response queue a button first,
 * then show the alert, and LastBox gives them the recorded call to compare. The AlertOwner fixture
 * adds a real window and a node that carries it, for the cases where ownership matters.
 */
#include "zyl/uisupport/Alert.h"

#include "win32/Testing.h"
#include "win32/Win32TestSupport.h"

#include "rynui/ui/OS_Window.h"
#include "rynui/ui/UI_Container.h"

#include "ryncore/testing/Testing.h"

#include <gtest/gtest.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <functional>
#include <vector>

namespace {

namespace Alert = zyl::uisupport::Alert;
using win32testing::MessageBoxCall;
using win32testing::QueueMessageBoxAnswer;

// An OS_Window whose window the test sets.
class OwnerWindow : public rynui::ui::OS_Window
{
public:
    using OS_Window::SetPlatformWindow;
};

// With no recorded call this gives a default MessageBoxCall, so a box that never opened fails the
// comparisons instead of reading the back of an empty vector.
MessageBoxCall LastBox()
{
    const std::vector<MessageBoxCall> calls = win32testing::MessageBoxCalls();
    return calls.empty() ? MessageBoxCall{} : calls.back();
}

Alert::Response ShowPlain(Alert::Type inType, Alert::Icon inIcon = Alert::Icon::kNone)
{
    return Alert::Show(inType, inIcon, u"Caption", u"Text", nullptr);
}

TEST(Alert, TheTypeChoosesTheButtons)
{
    // Types are plain integers so that 6 and -1 fit in the table; both get the single OK button.
    // Buttons stand in ascending id order, not in their order on screen, since the vectors compare
    // element by element: Cancel is 2, Yes 6 and No 7.
    const struct
    {
        std::int32_t type;
        std::vector<int> buttons;
    } cases[] = {
        {0, {IDOK}},
        {1, {IDOK, IDCANCEL}},
        {2, {IDABORT, IDRETRY, IDIGNORE}},
        {3, {IDCANCEL, IDYES, IDNO}},
        {4, {IDYES, IDNO}},
        {5, {IDCANCEL, IDRETRY}},
        {6, {IDOK}},
        {-1, {IDOK}},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(testing::Message() << "type " << test.type);
        ShowPlain(static_cast<Alert::Type>(test.type));
        const MessageBoxCall shown = LastBox();
        EXPECT_EQ(shown.buttons, test.buttons);
        EXPECT_EQ(shown.icon, 0u);
        EXPECT_EQ(shown.caption, u"Caption");
        EXPECT_EQ(shown.text, u"Text");
    }
}

TEST(Alert, TheIconChoosesTheBoxIcon)
{
    // Values 1, 3 and 4 have an icon. The value 2 between them, and 0, 5 and -1, must leave the
    // icon bits at zero.
    const struct
    {
        std::int32_t icon;
        UINT shown;
    } cases[] = {
        {1, MB_ICONHAND},
        {3, MB_ICONEXCLAMATION},
        {4, MB_ICONASTERISK},
        {0, 0},
        {2, 0},
        {5, 0},
        {-1, 0},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(testing::Message() << "icon " << test.icon);
        ShowPlain(Alert::Type::kOK, static_cast<Alert::Icon>(test.icon));
        EXPECT_EQ(LastBox().icon, test.shown);
    }
}

TEST(Alert, TheButtonPressedGivesTheResponse)
{
    // Each row presses a button that its type offers; type 6 again acts as a plain OK box.
    const struct
    {
        std::int32_t type;
        int pressed;
        Alert::Response response;
    } cases[] = {
        {0, IDOK, Alert::Response::kOK},
        {6, IDOK, Alert::Response::kOK},
        {1, IDCANCEL, Alert::Response::kCancel},
        {2, IDABORT, Alert::Response::kAbort},
        {2, IDRETRY, Alert::Response::kRetry},
        {2, IDIGNORE, Alert::Response::kIgnore},
        {3, IDYES, Alert::Response::kYes},
        {3, IDNO, Alert::Response::kNo},
        {3, IDCANCEL, Alert::Response::kCancel}, // the close control
        {5, IDRETRY, Alert::Response::kRetry},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(testing::Message() << "type " << test.type << ", pressed " << test.pressed);
        // Has to come before the call, because Show returns only once the box has been answered.
        QueueMessageBoxAnswer(test.pressed);
        EXPECT_EQ(ShowPlain(static_cast<Alert::Type>(test.type)), test.response);
        EXPECT_EQ(LastBox().answer, test.pressed);
    }
}

class AlertOwner : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The assertions end the set-up early, so the node is never given a null window by a
        // failed creation.
        ASSERT_NE(win32tests::RegisterTestClass(u"ZylAlertOwner"), 0);
        mWindow = win32tests::CreateTestWindow(u"ZylAlertOwner");
        ASSERT_NE(mWindow, nullptr);
        mOwner->SetPlatformWindow(mWindow);
    }

    // When a test has already destroyed the window, this second call just returns false.
    void TearDown() override { DestroyWindow(mWindow); }

    HWND mWindow = nullptr;
    const boost::intrusive_ptr<OwnerWindow> mOwner{new OwnerWindow};
};

// Only a window node lends its window; a window node without one owns nothing and breaks
// no contract.
TEST_F(AlertOwner, OnlyAWindowNodeOwnsTheBox)
{
    const boost::intrusive_ptr<rynui::ui::UI_Container> plain(new rynui::ui::UI_Container);
    // Of the right kind but never given a window, unlike the plain container, which is a node of
    // another kind.
    const boost::intrusive_ptr<OwnerWindow> windowless(new OwnerWindow);
    const struct
    {
        const char* name;
        rynui::ui::UI_Node* node;
        HWND owner;
    } cases[] = {
        {"window node", mOwner.get(), mWindow},
        {"no node", nullptr, nullptr},
        {"plain node", plain.get(), nullptr},
        {"window node without a window", windowless.get(), nullptr},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        QueueMessageBoxAnswer(IDYES);
        // The queued Yes comes back in every row, so the box opened even where there was no owner
        // to lend.
        EXPECT_EQ(Alert::Show(Alert::Type::kYesNo, Alert::Icon::kNone, u"C", u"T", test.node),
            Alert::Response::kYes);
        EXPECT_EQ(LastBox().owner, test.owner);
    }
    // Checked once after the loop, so it covers all four rows.
    EXPECT_TRUE(ryncore::testing::ContractReports().empty());
}

TEST_F(AlertOwner, TheShortFormsShowOneOKButtonAndTheirIcon)
{
    using ShortForm = void (*)(const ryncore::UTF16String&, const ryncore::UTF16String&, rynui::ui::UI_Node*);
    // The three functions share one signature, which lets the table hold them as pointers. Their
    // icon constants are other names for the exclamation, hand and asterisk values of the icon
    // test.
    const struct
    {
        const char* name;
        ShortForm show;
        UINT icon;
    } cases[] = {
        {"ShowNote", &Alert::ShowNote, MB_ICONINFORMATION},
        {"ShowStop", &Alert::ShowStop, MB_ICONERROR},
        {"ShowCaution", &Alert::ShowCaution, MB_ICONWARNING},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        test.show(u"Title", u"Message", mOwner.get());
        const MessageBoxCall shown = LastBox();
        EXPECT_EQ(shown.owner, mWindow);
        EXPECT_EQ(shown.caption, u"Title");
        EXPECT_EQ(shown.text, u"Message");
        EXPECT_EQ(shown.buttons, std::vector<int>{IDOK});
        EXPECT_EQ(shown.icon, test.icon);
    }
}

// The owner node outlived its window: the box cannot open, which answers Cancel.
TEST_F(AlertOwner, ABoxThatCannotOpenAnswersCancel)
{
    DestroyWindow(mWindow);
    // Makes the two outcomes differ: an opened box would answer Yes, so Cancel can only come from
    // the failure to open.
    QueueMessageBoxAnswer(IDYES);
    EXPECT_EQ(Alert::Show(Alert::Type::kYesNo, Alert::Icon::kNone, u"C", u"T", mOwner.get()),
        Alert::Response::kCancel);
    EXPECT_TRUE(win32testing::MessageBoxCalls().empty());
}

} // namespace
