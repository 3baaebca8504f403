#pragma once

#include "rynworkspace/Export.h"

#include "ryncore/utility/UTFString.h"

namespace rynworkspace::workspace {

class TabPanel;
class Workspace;
class WorkspaceFrameBase;

// Makes the panels of one tab type on demand. Registered with the workspace
// (Workspace::RegisterTabCreator), which owns it from then on.
class RYNWORKSPACE_API TabCreator
{
public:
    explicit TabCreator(const ryncore::UTF8String& inTabType);
    virtual ~TabCreator();

    TabCreator(const TabCreator&) = delete;
    TabCreator& operator=(const TabCreator&) = delete;

    const ryncore::UTF8String& GetTabType() const { return mTabType; }

    // A new panel of the tab type for inFrame of inWorkspace; the caller adds it.
    virtual TabPanel* CreateTabPanel(Workspace* inWorkspace, WorkspaceFrameBase* inFrame) = 0;

    // Whether only one panel of the type may exist; the default answers false.
    virtual bool IsSingleInstance() const;
    // Whether the panel shows a document; the default answers false.
    virtual bool IsDocumentPanel() const;
    // Whether the type stays out of the workspace's menus; the default answers false.
    virtual bool IsHiddenFromMenus() const;

private:
    ryncore::UTF8String mTabType;
};

} // namespace rynworkspace::workspace
