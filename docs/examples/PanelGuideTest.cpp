// The guide's panel example: a generic panel built from a layout, shown for its command.

#include "GuideHost.h"

// [panel-includes]
#include "zyl/workspace/GenericPanel.h"
#include "zyl/workspace/GenericPanelController.h"
#include "zyl/workspace/GenericPanelCreatorBase.h"
#include "zyl/workspace/GenericPanelRegistry.h"

#include "rynui/ui/UI_SubView.h"
#include "rynworkspace/workspace/TabCreator.h"
#include "rynworkspace/workspace/TopLevelWindow.h"
#include "rynworkspace/workspace/Workspace.h"
// [panel-includes end]

#include <gtest/gtest.h>

namespace {

constexpr std::int32_t kCmdShowMixer = 3001;

// [mixer-controller]
// A node of the host's own class, which the layout names as "Guide::Meter".
class MeterView : public rynui::ui::UI_SubView
{
public:
    float level = 0.0f;
};

// The panel's behaviour: it makes the custom nodes its layout names and wires the
// controls once they exist.
class MixerController : public zyl::workspace::GenericPanelController
{
public:
    using GenericPanelController::GenericPanelController;

    void ConnectControls() override
    {
        auto meter = GetTabPanel()->GetControlForID("meter");
        mMeter = dynamic_cast<MeterView*>(meter.get());
        if (mMeter != nullptr)
            mMeter->level = 0.75f;
    }
    MeterView* Meter() const { return mMeter; }

private:
    rynui::ui::UI_NodeP CreateCustomNode(const ryncore::UTF16String& inName) const override
    {
        return inName == u"Guide::Meter" ? rynui::ui::UI_NodeP(new MeterView) : rynui::ui::UI_NodeP();
    }

    MeterView* mMeter = nullptr;
};

// One kind of panel: its tab type, title key, the command that shows it and its layout
// resource (compiled into the program with zyl_add_resources, type "xml").
class MixerPanelCreator : public zyl::workspace::GenericPanelCreatorBase
{
public:
    MixerPanelCreator()
        : GenericPanelCreatorBase("Guide.Mixer", "$$$/guide/panel/Mixer=Mixer", kCmdShowMixer, "Guide_Mixer")
    {
    }

    rynworkspace::workspace::TabPanel* CreatePanel(rynworkspace::workspace::Workspace* inWorkspace,
        rynworkspace::workspace::WorkspaceFrameBase* inFrame, const ryncore::UTF16String& inTitle,
        void*) const override
    {
        auto* panel = new zyl::workspace::GenericPanel(inWorkspace, inFrame, inTitle, GetTabType(), nullptr);
        // The controller first: building the layout asks it for the custom nodes.
        boost::intrusive_ptr<MixerController> controller(new MixerController(panel));
        panel->SetController(controller);
        panel->CreateControls(GetXmlResourceName());
        controller->ConnectControls();
        return panel;
    }
};
// [mixer-controller end]

// [panel-host]
class MixerHost : public guide::HostApp<>
{
public:
    boost::intrusive_ptr<zyl::workspace::GenericPanel> shownPanel;

private:
    // The workspace gets one tab creator per registered panel kind.
    void SetUpWorkspace(rynworkspace::workspace::Workspace* inWorkspace) override
    {
        zyl::workspace::GenericPanelRegistry::GetInstance().RegisterTabCreators(*inWorkspace);
    }

    // A panel's command shows it: the registry knows the tab type, the workspace its
    // tab creator.
    bool DoHandleCommand(std::int32_t inCommand) override
    {
        ryncore::UTF8String tabType;
        if (!zyl::workspace::GenericPanelRegistry::GetInstance().GetTabTypeForCommand(inCommand, tabType))
            return false;
        auto* workspace = GetWorkspace();
        auto* creator = workspace->FindTabCreator(tabType);
        if (creator == nullptr)
            return false;
        shownPanel.reset(static_cast<zyl::workspace::GenericPanel*>(creator->CreateTabPanel(workspace, nullptr)));
        shownPanel->UI_SetLocalRectF(ryncore::geom::FloatRect(0, 0, 300, 200));
        workspace->GetMainTopLevelWindow()->ChildPushBack(shownPanel);
        return true;
    }
};
// [panel-host end]

TEST(PanelGuide, APanelsCommandShowsItBuiltFromItsLayout)
{
    guide::UseScratchPreferences();
    // [panel-creator-instance]
    // A creator lives as long as the process: it registers itself when made.
    static const MixerPanelCreator mixerPanels;
    // [panel-creator-instance end]
    MixerHost host;
    ASSERT_TRUE(guide::Start(host));

    EXPECT_TRUE(zyl::uisupport::CommandHandlerBase::CallCommandChain(kCmdShowMixer));
    ASSERT_TRUE(host.shownPanel);
    EXPECT_EQ(host.shownPanel->GetTitle(), u"Mixer");
    auto* controller = static_cast<MixerController*>(host.shownPanel->GetController().get());
    ASSERT_NE(controller->Meter(), nullptr);
    EXPECT_EQ(controller->Meter()->level, 0.75f);
    // The content fills the panel.
    EXPECT_EQ(host.shownPanel->GetControlForID("mixer")->UI_GetLocalRectF().width, 300.0f);

    host.GetWorkspace()->GetMainTopLevelWindow()->ChildRemove(host.shownPanel.get());
    host.shownPanel.reset();
    host.Terminate();
}

} // namespace
