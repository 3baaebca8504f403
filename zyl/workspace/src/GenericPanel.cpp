/*
 * Builds a tab panel's content from an XML layout and hands custom nodes and the flyout menu to
 * the attached controller. CreateControls loads the layout, lets the builder fill mIDMap and adds
 * the root as a child. The map holds bare pointers that do not keep nodes alive, so
 * GetControlForID checks the live tree before it returns one. Attach the controller before
 * CreateControls if the layout names custom nodes, since they are requested during the build.
 */
#include "zyl/workspace/GenericPanel.h"

#include "zyl/app/App.h"

#include "ryncore/debug/Contract.h"
#include "rynui/ui/Theme.h"
#include "rynui/ui/UI_NodeBuilder.h"
#include "rynworkspace/workspace/Workspace.h"

namespace zyl::workspace {

namespace {

constexpr const char* kSourcePath = "..\\..\\workspace\\src\\GenericPanel";
constexpr std::int32_t kBackgroundColor = 277;

// Whether inNode is inContainer or lies below it; compares addresses only, so a node
// that has died is never touched.
bool Holds(const rynui::ui::UI_Node* inContainer, const rynui::ui::UI_Node* inNode)
{
    if (inContainer == inNode)
        return true;
    // A node that is not a container has no children to search, so the walk ends there.
    const auto* container = dynamic_cast<const rynui::ui::UI_Container*>(inContainer);
    if (container == nullptr)
        return false;
    for (std::size_t index = 0; index < container->ChildSize(); ++index)
    {
        if (Holds(container->ChildGet(index).get(), inNode))
            return true;
    }
    return false;
}

// Gives null when there is no application or no workspace yet; the builder is then called with a
// null supplier.
const rynui::pictor::SupplierInterface* AppDrawSupplier()
{
    const app::App* app = app::App::GetApp();
    const rynworkspace::workspace::Workspace* workspace = app != nullptr ? app->GetWorkspace() : nullptr;
    return workspace != nullptr ? workspace->GetDrawSupplier() : nullptr;
}

} // namespace

GenericPanel::GenericPanel(rynworkspace::workspace::Workspace* inWorkspace,
    rynworkspace::workspace::WorkspaceFrameBase* inFrame, const ryncore::UTF16String& inTitle,
    const ryncore::UTF8String& inTabType, rynworkspace::workspace::EventCallback inCallback)
    : TabPanel(inWorkspace, inFrame, true, inTabType, inTitle, inCallback, true)
{
}

GenericPanel::~GenericPanel()
{
    mIDMap.clear();
    // The controller is counted and may outlive the panel, so its back pointer is cleared. The
    // test spares a controller that was made for another panel.
    if (mController != nullptr && mController->mPanel == this)
        mController->mPanel = nullptr;
}

void GenericPanel::CreateControls(const ryncore::UTF8String& inResourceName)
{
    if (inResourceName.empty())
        return;
    const rynui::utility::ResourceManager* resourceManager = LayoutResourceManager();
    if (resourceManager == nullptr)
        ryncore::debug::ContractFailure("resourceManager != 0", kSourcePath, 86);
    const std::string layout = resourceManager->GetBinary(ryncore::utility::UTF8to16(inResourceName), "xml");
    const rynui::ui::UI_NodeBuilder builder(layout);
    // The callback goes through the virtual CreateCustomNode, so a derived panel can supply nodes
    // without any controller.
    const rynui::ui::UI_NodeP root = builder.Build(AppDrawSupplier(), mIDMap,
        [this](const ryncore::UTF16String& inName) { return CreateCustomNode(inName); });
    if (root != nullptr)
        AddContent(root);
}

void GenericPanel::SetResourceManager(rynui::utility::ResourceManager* inResourceManager)
{
    mResourceManager = inResourceManager;
}

void GenericPanel::SetController(const GenericPanelControllerP& inController)
{
    mController = inController;
}

rynui::ui::UI_NodeP GenericPanel::GetControlForID(const ryncore::UTF8String& inID) const
{
    const auto at = mIDMap.find(inID);
    // A node may have left the panel since the build, and its entry stays in the map. Only an
    // address found in the present tree is turned into a counted pointer.
    if (at == mIDMap.end() || !Holds(this, at->second))
        return rynui::ui::UI_NodeP();
    return rynui::ui::UI_NodeP(at->second);
}

bool GenericPanel::UI_SupportsPictor() const
{
    return true;
}

void GenericPanel::UI_Draw(rynui::pictor::Pictor& ioPictor)
{
    UI_DispatchDrawFromRoot(ioPictor, rynui::ui::GetColor(kBackgroundColor), true);
}

void GenericPanel::UI_SizeChanged(const ryncore::geom::FloatRect& inBounds)
{
    TabPanel::UI_SizeChanged(inBounds);
    // Only the first child follows the panel's size; a root added behind another child is not
    // resized here.
    if (ChildSize() > 0)
        ChildGet(0)->UI_SetLocalRectF(inBounds);
}

void GenericPanel::PopulateFlyoutMenu(rynui::utility::OS_Menu& ioMenu)
{
    if (mController != nullptr)
        mController->PopulateFlyoutMenu(ioMenu);
}

bool GenericPanel::DoFlyoutMenuCommand(std::uint32_t inCommand)
{
    // Without a controller the command counts as unhandled.
    return mController != nullptr && mController->DoFlyoutMenuCommand(inCommand);
}

rynui::ui::UI_NodeP GenericPanel::CreateCustomNode(const ryncore::UTF16String& inName) const
{
    return mController != nullptr ? mController->CreateCustomNode(inName) : rynui::ui::UI_NodeP();
}

rynui::utility::ResourceManager* GenericPanel::LayoutResourceManager() const
{
    // The panel's own manager wins; the application's is looked up on each call, so one set later
    // is still found.
    if (mResourceManager != nullptr)
        return mResourceManager;
    const app::App* app = app::App::GetApp();
    return app != nullptr ? app->GetAppResourceManager() : nullptr;
}

// The root keeps the layout's size unless the panel already has one, and sits at the
// panel's origin.
void GenericPanel::AddContent(const rynui::ui::UI_NodeP& inRoot)
{
    ryncore::geom::FloatRect rect = inRoot->UI_GetLocalRectF();
    rect.x = 0.0f;
    rect.y = 0.0f;
    const ryncore::geom::FloatRect& panel = UI_GetLocalRectF();
    // Both sides must be positive. A 300 by 200 layout becomes 400 by 500 in a panel of that size,
    // but stays 300 by 200 in a panel of 400 by 0.
    if (panel.width > 0.0f && panel.height > 0.0f)
    {
        rect.width = panel.width;
        rect.height = panel.height;
    }
    inRoot->UI_SetLocalRectF(rect);
    ChildPushBack(inRoot);
}

} // namespace zyl::workspace
