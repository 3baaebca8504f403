/*
 * Ties a panel kind to the registry for exactly the creator's lifetime and makes its tab creators.
 * A TabCreator keeps only a bare pointer to its creator, so it asks the registry whether that
 * creator is live before each use.
 */
#include "zyl/workspace/GenericPanelCreatorBase.h"
#include "zyl/workspace/GenericPanelRegistry.h"

#include "ryncore/config/Localizer.h"

#include <stdexcept>
#include <utility>

namespace zyl::workspace {

// Reads the tab type at once, so inCreator must be a live, non-null creator.
GenericPanelCreatorBase::TabCreator::TabCreator(const GenericPanelCreatorBase* inCreator)
    : rynworkspace::workspace::TabCreator(inCreator->GetTabType()), mCreator(inCreator)
{
}

GenericPanelCreatorBase::TabCreator::~TabCreator() = default;

rynworkspace::workspace::TabPanel* GenericPanelCreatorBase::TabCreator::CreateTabPanel(
    rynworkspace::workspace::Workspace* inWorkspace, rynworkspace::workspace::WorkspaceFrameBase* inFrame)
{
    // Must come before any use of mCreator: the lookup compares the address only and does not
    // dereference it.
    if (!GenericPanelRegistry::GetInstance().IsLive(mCreator))
        throw std::logic_error("The panel creator of this tab type no longer exists");
    const ryncore::config::Localizer* localizer = ryncore::config::Localizer::Get();
    const ryncore::UTF16String title =
        localizer != nullptr ? localizer->Localize(mCreator->GetTabTitleKey()) : ryncore::UTF16String();
    return mCreator->CreatePanel(inWorkspace, inFrame, title, nullptr);
}

GenericPanelCreatorBase::GenericPanelCreatorBase(const ryncore::UTF8String& inTabType, const char* inTabTitleKey,
    std::int32_t inCommandID, ryncore::UTF8String inXmlResourceName, ResourceManagerGetter inResourceManagerGetter)
    : mTabType(inTabType),
      mTabTitleKey(inTabTitleKey != nullptr ? inTabTitleKey : ""),
      mCommandID(inCommandID),
      mXmlResourceName(std::move(inXmlResourceName)),
      mResourceManagerGetter(std::move(inResourceManagerGetter))
{
    // Comes after the members are set, because the registry reads the tab type and command id
    // right away. The derived part does not exist yet, so CreatePanel must not be called from the
    // registration.
    GenericPanelRegistry::GetInstance().RegisterPanelCreator(this);
}

GenericPanelCreatorBase::~GenericPanelCreatorBase()
{
    GenericPanelRegistry::GetInstance().UnregisterPanelCreator(this);
}

rynui::utility::ResourceManager* GenericPanelCreatorBase::GetResourceManager() const
{
    // Calling an empty boost::function would throw, hence the test.
    return mResourceManagerGetter ? mResourceManagerGetter() : nullptr;
}

std::unique_ptr<GenericPanelCreatorBase::TabCreator> GenericPanelCreatorBase::NewTabCreator() const
{
    return std::make_unique<TabCreator>(this);
}

} // namespace zyl::workspace
