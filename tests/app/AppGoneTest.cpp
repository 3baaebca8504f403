#include "TestApp.h"

#include "zyl/document/FileBasedDocument.h"
#include "zyl/sharedui/ShortcutDialog.h"
#include "zyl/uisupport/ReportError.h"
#include "zyl/workspace/GenericPanel.h"

#include "win32/Testing.h"

#include "ryncore/config/Error.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

// Records the window its Save As dialog was given; the dialog is cancelled.
class AskingDocument : public zyl::document::FileBasedDocument
{
public:
    void Close() override {}
    void SaveToFile(const ryncore::filesupport::File&) override {}
    ryncore::UTF16String GetSaveFileNameFromDialog(rynworkspace::workspace::TopLevelWindow* inWindow) override
    {
        asked = true;
        window = inWindow;
        return {};
    }

    bool asked = false;
    rynworkspace::workspace::TopLevelWindow* window = nullptr;
};

// The host ran its application and destroyed it; framework code it still calls finds no
// application (the sanitizer build catches a read of the dead one).
class AppGone : public ::testing::Test
{
protected:
    AppGone()
    {
        apptest::MakePrefsDir();
        auto app = std::make_unique<apptest::TestApp>();
        auto args = apptest::MakeArgs();
        EXPECT_TRUE(app->Initialize(args));
        app->Terminate();
    }
};

TEST_F(AppGone, GetAppAnswersNullAndNoSecondApplicationIsMade)
{
    EXPECT_EQ(zyl::app::App::GetApp(), nullptr);
    EXPECT_EQ(zyl::app::OS_AppBase::GetOSApp(), nullptr);
    try
    {
        apptest::TestApp second;
        FAIL() << "a second application object was made";
    }
    catch (const std::logic_error& error)
    {
        EXPECT_STREQ(error.what(), "App object already initialized");
    }
    EXPECT_EQ(zyl::app::App::GetApp(), nullptr);
}

TEST_F(AppGone, FrameworkCallersFallBackToNoApplication)
{
    AskingDocument document;
    document.SaveAs();
    EXPECT_TRUE(document.asked);
    EXPECT_EQ(document.window, nullptr) << "no main window to own the dialog";

    // A panel without a resource manager of its own has none to build from.
    const boost::intrusive_ptr<zyl::workspace::GenericPanel> panel(
        new zyl::workspace::GenericPanel(nullptr, nullptr, u"Title", "Test.Panel", nullptr));
    EXPECT_THROW(panel->CreateControls("Panel_Layout"), ryncore::Error);

    // The shortcut dialog builds from the framework's own layout, over no window.
    const boost::intrusive_ptr<zyl::sharedui::ShortcutDialog> dialog(
        new zyl::sharedui::ShortcutDialog(u"", "<?xml version='1.0'?><keymap></keymap>"));
    EXPECT_EQ(dialog->GetCurrentShortcutSetName(), u"");

    zyl::uisupport::ReportError(u"Disk full", 0, false);
    const std::vector<win32testing::MessageBoxCall> boxes = win32testing::MessageBoxCalls();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].owner, nullptr);
    EXPECT_EQ(boxes[0].text, u"Disk full");
}

} // namespace
