#include "rynworkspace/workspace/Workspace.h"

#include "CallLog.h"

#include "ryncore/debug/Contract.h"

namespace rynworkspace::workspace {

OS_Workspace::OS_Workspace() = default;

OS_Workspace::~OS_Workspace() = default;

void OS_Workspace::AttachToClientApp(HINSTANCE inApp, HINSTANCE inResources, HWND inMainWindow,
    EventCallback inCallback, bool inEmbedded)
{
    RYN_REQUIRE(inMainWindow != nullptr);
    RYN_REQUIRE(mMainWindow == nullptr);
    detail::LogCall("OS_Workspace::AttachToClientApp()");
    mAppInstance = inApp;
    mResourceInstance = inResources;
    mMainWindow = inMainWindow;
    mEmbedded = inEmbedded;
    CreateMainTopLevelWindow(inCallback);
}

Workspace::Workspace(bool inIsApplicationWorkspace) : mIsApplicationWorkspace(inIsApplicationWorkspace)
{
    detail::LogCall("Workspace::Workspace()");
}

Workspace::~Workspace()
{
    detail::LogCall("Workspace::~Workspace()");
}

const rynui::pictor::SupplierInterface* Workspace::GetDrawSupplier() const
{
    return nullptr;
}

TopLevelWindow* Workspace::GetMainTopLevelWindow() const
{
    for (std::size_t index = 0; index < ChildSize(); ++index)
    {
        auto* window = dynamic_cast<TopLevelWindow*>(ChildGet(index).get());
        if (window != nullptr && window->IsMain())
            return window;
    }
    return nullptr;
}

boost::intrusive_ptr<TopLevelWindow> Workspace::CreateTopLevelWindow(
    bool inVisible, const ryncore::geom::IntRect* inBounds)
{
    return new TopLevelWindow(this, inVisible, inBounds, nullptr);
}

bool Workspace::ChildRequestRemove(const rynui::ui::UI_NodeP& inChild)
{
    if (inChild == nullptr || inChild->UI_GetParentNode() != this)
        return false;
    detail::LogCall("Workspace::ChildRequestRemove(" + inChild->UI_GetNodeID() + ")");
    ChildRemove(inChild.get());
    return true;
}

void Workspace::CreateMainTopLevelWindow(EventCallback inCallback)
{
    ChildPushBack(new TopLevelWindow(this, inCallback));
}

} // namespace rynworkspace::workspace

namespace rynworkspace::workspace {

void Workspace::RegisterTabCreator(TabCreator* inCreator)
{
    std::unique_ptr<TabCreator> creator(inCreator);
    if (creator == nullptr)
        return;
    const ryncore::UTF8String tabType = creator->GetTabType();
    mTabCreators[tabType] = std::move(creator);
}

TabCreator* Workspace::FindTabCreator(const ryncore::UTF8String& inTabType) const
{
    const auto at = mTabCreators.find(inTabType);
    return at != mTabCreators.end() ? at->second.get() : nullptr;
}

} // namespace rynworkspace::workspace
