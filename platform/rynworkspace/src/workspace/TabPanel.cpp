#include "rynworkspace/workspace/TabCreator.h"
#include "rynworkspace/workspace/TabPanel.h"
#include "rynworkspace/workspace/WorkspaceFrameBase.h"

namespace rynworkspace::workspace {

WorkspaceFrameBase::~WorkspaceFrameBase() = default;

OS_TabPanel::~OS_TabPanel() = default;

TabPanel::TabPanel(Workspace* inWorkspace, WorkspaceFrameBase* inFrame, bool inClosable,
    const ryncore::UTF8String& inTabType, const ryncore::UTF16String& inTitle, EventCallback inCallback,
    bool inHasFlyout)
    : mWorkspace(inWorkspace),
      mFrame(inFrame),
      mClosable(inClosable),
      mTabType(inTabType),
      mTitle(inTitle),
      mCallback(inCallback),
      mHasFlyout(inHasFlyout)
{
}

TabPanel::~TabPanel() = default;

void TabPanel::PopulateFlyoutMenu(rynui::utility::OS_Menu&) {}

bool TabPanel::DoFlyoutMenuCommand(std::uint32_t)
{
    return false;
}

TabCreator::TabCreator(const ryncore::UTF8String& inTabType) : mTabType(inTabType) {}

TabCreator::~TabCreator() = default;

bool TabCreator::IsSingleInstance() const
{
    return false;
}

bool TabCreator::IsDocumentPanel() const
{
    return false;
}

bool TabCreator::IsHiddenFromMenus() const
{
    return false;
}

} // namespace rynworkspace::workspace
