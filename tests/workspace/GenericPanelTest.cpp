#include "zyl/workspace/GenericPanel.h"
#include "zyl/workspace/GenericPanelController.h"
#include "zyl/workspace/GenericPanelCreatorBase.h"
#include "zyl/workspace/GenericPanelRegistry.h"
#include "zyl/workspace/Workspace.h"

#include "app/TestApp.h"

#include "ryncore/config/Error.h"
#include "ryncore/config/Localizer.h"
#include "ryncore/testing/Testing.h"
#include "rynui/pictor/Pictor.h"
#include "rynui/ui/UI_SubView.h"
#include "rynui/utility/ResourceManager.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using ryncore::geom::FloatRect;
using rynui::ui::UI_NodeP;
using zyl::workspace::GenericPanel;
using zyl::workspace::GenericPanelController;
using zyl::workspace::GenericPanelControllerP;
using zyl::workspace::GenericPanelCreatorBase;
using zyl::workspace::GenericPanelRegistry;

using PanelP = boost::intrusive_ptr<GenericPanel>;

// The layout compiled into this program: "content" (at 5, 7, sized 120 by 80) holding
// "list" and "gauge", the latter of the host's class "Host::Gauge".
constexpr const char* kLayout = "Panel_Layout";

// A node that counts its drawings.
class DrawnNode : public rynui::ui::UI_SubView
{
public:
    int draws = 0;
    void UI_Draw(rynui::pictor::Pictor&) override { ++draws; }
};

// Makes the host's gauges and records what the panel hands on.
class RecordingController : public GenericPanelController
{
public:
    explicit RecordingController(GenericPanel* inPanel) : GenericPanelController(inPanel) {}

    GenericPanel* Panel() const { return GetTabPanel(); }

    mutable std::vector<std::u16string> askedFor;
    std::vector<HMENU> menus;
    std::vector<std::uint32_t> commands;

private:
    UI_NodeP CreateCustomNode(const std::u16string& inName) const override
    {
        askedFor.push_back(inName);
        return inName == u"Host::Gauge" ? UI_NodeP(new DrawnNode) : UI_NodeP();
    }
    void PopulateFlyoutMenu(rynui::utility::OS_Menu& ioMenu) override { menus.push_back(ioMenu.GetMenu()); }
    bool DoFlyoutMenuCommand(std::uint32_t inCommand) override
    {
        commands.push_back(inCommand);
        return true;
    }
};

// Layouts held in memory, by name.
class MemoryResources : public rynui::utility::ResourceManager
{
public:
    std::map<std::u16string, std::string> layouts;

    std::string GetBinary(const std::u16string& inName, const char* inType) const override
    {
        const auto at = layouts.find(inName);
        if (at == layouts.end() || std::string(inType) != "xml")
            ryncore::config::ThrowError(1, "$$$/Test/NoResource=No resource.", 1, 1, false);
        return at->second;
    }
};

// A root view with nothing in it, under inID.
std::string OneViewLayout(const std::string& inID)
{
    return "<?xml version='1.0'?><prop.map version='4'><prop.list>"
           "<prop.pair><key>UINodeArchive</key><int type='signed' size='32'>1</int></prop.pair>"
           "<prop.pair><key>root</key><prop.list>"
           "<prop.pair><key>adapter</key><string>UI_SubView</string></prop.pair>"
           "<prop.pair><key>sections</key><prop.list>"
           "<prop.pair><key>count</key><int type='signed' size='32'>1</int></prop.pair>"
           "<prop.pair><key>section-0</key><prop.list>"
           "<prop.pair><key>sectionName</key><string>UI_Node</string></prop.pair>"
           "<prop.pair><key>id</key><string>" +
           inID + "</string></prop.pair></prop.list></prop.pair></prop.list></prop.pair>"
                  "</prop.list></prop.pair></prop.list></prop.map>";
}

// A panel outside any application, loading from this program's own resources.
class GenericPanelTest : public ::testing::Test
{
protected:
    GenericPanelTest() { mPanel->SetResourceManager(&mModule); }

    RecordingController& AttachController()
    {
        boost::intrusive_ptr<RecordingController> controller(new RecordingController(mPanel.get()));
        mPanel->SetController(controller);
        return *controller;
    }

    rynui::utility::OS_ResourceManager mModule{nullptr};
    PanelP mPanel{new GenericPanel(nullptr, nullptr, u"Title", "Test.Panel", nullptr)};
};

TEST_F(GenericPanelTest, AnEmptyNameBuildsNothingAndNeedsNoResourceManager)
{
    mPanel->SetResourceManager(nullptr);
    mPanel->CreateControls("");
    EXPECT_EQ(mPanel->ChildSize(), 0u);
    EXPECT_TRUE(ryncore::testing::ContractReports().empty());
}

TEST_F(GenericPanelTest, WithoutAnyResourceManagerTheInputContractFails)
{
    mPanel->SetResourceManager(nullptr);
    try
    {
        mPanel->CreateControls(kLayout);
        FAIL() << "built without a resource manager";
    }
    catch (const ryncore::Error& error)
    {
        EXPECT_EQ(error.GetNumber1(), 105);
        EXPECT_EQ(error.GetNumber2(), 25);
    }
    const auto reports = ryncore::testing::ContractReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].condition, "resourceManager != 0");
    EXPECT_EQ(reports[0].sourcePath, "..\\..\\workspace\\src\\GenericPanel");
    EXPECT_EQ(reports[0].line, 86);
}

TEST_F(GenericPanelTest, AnUnsizedPanelKeepsTheLayoutSizeAtTheOriginUntilItIsResized)
{
    RecordingController& controller = AttachController();
    mPanel->CreateControls(kLayout);

    ASSERT_EQ(mPanel->ChildSize(), 1u);
    const UI_NodeP root = mPanel->ChildGet(0);
    EXPECT_EQ(root, mPanel->GetControlForID("content"));
    EXPECT_EQ(root->UI_GetLocalRectF(), FloatRect(0, 0, 120, 80));
    EXPECT_EQ(controller.askedFor, std::vector<std::u16string>{u"Host::Gauge"});
    EXPECT_NE(dynamic_cast<DrawnNode*>(mPanel->GetControlForID("gauge").get()), nullptr);
    EXPECT_NE(mPanel->GetControlForID("list"), nullptr);
    EXPECT_EQ(mPanel->GetControlForID("nothing"), nullptr);

    mPanel->UI_SetLocalRectF(FloatRect(30, 40, 300, 200));
    EXPECT_EQ(root->UI_GetLocalRectF(), FloatRect(0, 0, 300, 200));
}

TEST_F(GenericPanelTest, ASizedPanelGivesItsSizeToTheRoot)
{
    AttachController();
    mPanel->UI_SetLocalRectF(FloatRect(10, 10, 400, 300));
    mPanel->CreateControls(kLayout);
    EXPECT_EQ(mPanel->GetControlForID("content")->UI_GetLocalRectF(), FloatRect(0, 0, 400, 300));
}

// The id map keeps plain pointers: a node the host takes out of the panel must not be
// handed out again once it is gone.
TEST_F(GenericPanelTest, ANodeTakenOutOfThePanelIsNoLongerFoundById)
{
    AttachController();
    mPanel->CreateControls(kLayout);
    auto* content = dynamic_cast<rynui::ui::UI_Container*>(mPanel->GetControlForID("content").get());
    ASSERT_NE(content, nullptr);
    content->ChildRemove(mPanel->GetControlForID("list").get());

    EXPECT_EQ(mPanel->GetControlForID("list"), nullptr);
    EXPECT_NE(mPanel->GetControlForID("gauge"), nullptr);
}

TEST_F(GenericPanelTest, AFailedBuildLeavesThePanelWithoutContent)
{
    const struct
    {
        const char* what;
        const char* resource;
        bool withController;
    } cases[] = {
        {"missing resource", "No_Such_Layout", true},
        {"malformed layout", "Broken_Layout", true},
        {"custom class without a controller", kLayout, false},
    };
    for (const auto& failure : cases)
    {
        PanelP panel(new GenericPanel(nullptr, nullptr, u"", "Test.Panel", nullptr));
        panel->SetResourceManager(&mModule);
        if (failure.withController)
            panel->SetController(GenericPanelControllerP(new RecordingController(panel.get())));
        EXPECT_THROW(panel->CreateControls(failure.resource), ryncore::Error) << failure.what;
        EXPECT_EQ(panel->ChildSize(), 0u) << failure.what;
        EXPECT_EQ(panel->GetControlForID("content"), nullptr) << failure.what;
    }
}

TEST_F(GenericPanelTest, FlyoutMenuAndCustomNodesGoToTheController)
{
    HMENU menu = reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(0x1234));
    rynui::utility::OS_Menu flyout(menu);
    mPanel->PopulateFlyoutMenu(flyout);
    EXPECT_FALSE(mPanel->DoFlyoutMenuCommand(5));

    RecordingController& controller = AttachController();
    mPanel->PopulateFlyoutMenu(flyout);
    EXPECT_TRUE(mPanel->DoFlyoutMenuCommand(5));
    EXPECT_EQ(controller.menus, std::vector<HMENU>{menu});
    EXPECT_EQ(controller.commands, std::vector<std::uint32_t>{5});
}

TEST_F(GenericPanelTest, DrawingDrawsTheBuiltContent)
{
    AttachController();
    mPanel->CreateControls(kLayout);
    rynui::pictor::Pictor pictor;
    mPanel->UI_Draw(pictor);
    EXPECT_TRUE(mPanel->UI_SupportsPictor());
    EXPECT_EQ(dynamic_cast<DrawnNode&>(*mPanel->GetControlForID("gauge")).draws, 1);
}

TEST_F(GenericPanelTest, AControllerThatOutlivesItsPanelForgetsIt)
{
    boost::intrusive_ptr<RecordingController> controller(&AttachController());
    EXPECT_EQ(controller->Panel(), mPanel.get());
    mPanel.reset();
    EXPECT_EQ(controller->Panel(), nullptr);
}

TEST(GenericPanelApp, ThePanelsOwnResourceManagerWinsOverTheApplications)
{
    apptest::MakePrefsDir();
    apptest::TestApp app;
    zyl::app::AppInitArgs args = apptest::MakeArgs();
    ASSERT_TRUE(app.Initialize(args));
    MemoryResources own;
    own.layouts[u"Panel_Layout"] = OneViewLayout("fromOwn");
    {
        PanelP panel(new GenericPanel(nullptr, nullptr, u"", "Test.Panel", nullptr));
        panel->SetController(GenericPanelControllerP(new RecordingController(panel.get())));
        panel->SetResourceManager(&own);
        panel->CreateControls(kLayout);
        EXPECT_NE(panel->GetControlForID("fromOwn"), nullptr);

        panel->SetResourceManager(nullptr);
        panel->CreateControls(kLayout);
        EXPECT_NE(panel->GetControlForID("content"), nullptr);
    }
    app.Terminate();
}

// A panel kind of the host: makes plain generic panels.
class Creator : public GenericPanelCreatorBase
{
public:
    Creator(const std::string& inTabType, std::int32_t inCommand)
        : GenericPanelCreatorBase(inTabType, "$$$/Test/Panel/Title=Inspector", inCommand, kLayout)
    {
    }

    rynworkspace::workspace::TabPanel* CreatePanel(rynworkspace::workspace::Workspace* inWorkspace,
        rynworkspace::workspace::WorkspaceFrameBase* inFrame, const std::u16string& inTitle, void*) const override
    {
        return new GenericPanel(inWorkspace, inFrame, inTitle, GetTabType(), nullptr);
    }
};

TEST(GenericPanelRegistry, TheLaterCreatorOfACommandAnswersAndEveryTabTypeGetsATabCreator)
{
    const Creator first("Panel.A", 7);
    const Creator second("Panel.B", 7);
    const Creator other("Panel.C", 9);
    GenericPanelRegistry& registry = GenericPanelRegistry::GetInstance();

    std::string tabType = "untouched";
    EXPECT_FALSE(registry.GetTabTypeForCommand(8, tabType));
    EXPECT_EQ(tabType, "untouched");
    EXPECT_TRUE(registry.GetTabTypeForCommand(7, tabType));
    EXPECT_EQ(tabType, "Panel.B");

    boost::intrusive_ptr<zyl::workspace::Workspace> workspace(new zyl::workspace::Workspace);
    registry.RegisterTabCreators(*workspace);
    for (const char* type : {"Panel.A", "Panel.B", "Panel.C"})
        EXPECT_NE(workspace->FindTabCreator(type), nullptr) << type;
}

TEST(GenericPanelRegistry, TheTabTitleIsLocalisedAndEmptyWithoutALocaliser)
{
    const Creator creator("Panel.A", 7);
    ryncore::config::Localizer localizer;
    const struct
    {
        ryncore::config::Localizer* localizer;
        std::u16string title;
    } cases[] = {{&localizer, u"Inspector"}, {nullptr, u""}};
    for (const auto& expected : cases)
    {
        ryncore::config::Localizer::Set(expected.localizer);
        boost::intrusive_ptr<rynworkspace::workspace::TabPanel> panel(
            creator.NewTabCreator()->CreateTabPanel(nullptr, nullptr));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->GetTitle(), expected.title);
        EXPECT_EQ(panel->GetTabType(), "Panel.A");
    }
    ryncore::config::Localizer::Set(nullptr);
}

TEST(GenericPanelRegistry, ADestroyedCreatorLeavesTheRegistryAndItsTabCreatorRefuses)
{
    std::unique_ptr<GenericPanelCreatorBase::TabCreator> tabCreator;
    {
        const Creator gone("Panel.Gone", 11);
        tabCreator = gone.NewTabCreator();
    }
    GenericPanelRegistry& registry = GenericPanelRegistry::GetInstance();
    std::string tabType;
    EXPECT_FALSE(registry.GetTabTypeForCommand(11, tabType));
    EXPECT_THROW(tabCreator->CreateTabPanel(nullptr, nullptr), std::logic_error);

    boost::intrusive_ptr<zyl::workspace::Workspace> workspace(new zyl::workspace::Workspace);
    registry.RegisterTabCreators(*workspace);
    EXPECT_EQ(workspace->FindTabCreator("Panel.Gone"), nullptr);
}

} // namespace
