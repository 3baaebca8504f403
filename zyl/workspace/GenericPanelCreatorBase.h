#pragma once

#include "zyl/Export.h"

#include "rynworkspace/workspace/TabCreator.h"
#include "rynui/utility/ResourceManager.h"
#include "ryncore/utility/UTFString.h"

#include <boost/function.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace rynworkspace::workspace {
class TabPanel;
class Workspace;
class WorkspaceFrameBase;
}

namespace zyl::workspace {

// Describes one kind of generic panel: its tab type, the localisation key of its title,
// the command that opens it and its layout resource. The host makes one per kind, as an
// object that lives as long as the process; it registers itself with the
// GenericPanelRegistry when made and leaves it when destroyed.
class ZYL_API GenericPanelCreatorBase
{
public:
    using ResourceManagerGetter = boost::function<rynui::utility::ResourceManager*()>;

    // The tab creator the workspace keeps for the panel kind: makes its panels.
    class ZYL_API TabCreator : public rynworkspace::workspace::TabCreator
    {
    public:
        explicit TabCreator(const GenericPanelCreatorBase* inCreator);
        ~TabCreator() override;

        // A new panel titled with the creator's localised title key (empty without a
        // localiser). Throws std::logic_error once the creator is destroyed.
        rynworkspace::workspace::TabPanel* CreateTabPanel(rynworkspace::workspace::Workspace* inWorkspace,
            rynworkspace::workspace::WorkspaceFrameBase* inFrame) override;

    private:
        const GenericPanelCreatorBase* mCreator;
    };

    // inTabTitleKey is copied; null is an empty key. The getter may be empty.
    GenericPanelCreatorBase(const ryncore::UTF8String& inTabType, const char* inTabTitleKey, std::int32_t inCommandID,
        ryncore::UTF8String inXmlResourceName, ResourceManagerGetter inResourceManagerGetter = ResourceManagerGetter());
    virtual ~GenericPanelCreatorBase();

    GenericPanelCreatorBase(const GenericPanelCreatorBase&) = delete;
    GenericPanelCreatorBase& operator=(const GenericPanelCreatorBase&) = delete;

    // Makes a new panel (normally a GenericPanel) for inFrame of inWorkspace, titled
    // inTitle; the framework passes null for inReserved. The caller adds the panel.
    virtual rynworkspace::workspace::TabPanel* CreatePanel(rynworkspace::workspace::Workspace* inWorkspace,
        rynworkspace::workspace::WorkspaceFrameBase* inFrame, const ryncore::UTF16String& inTitle,
        void* inReserved) const = 0;

    const ryncore::UTF8String& GetTabType() const { return mTabType; }
    const char* GetTabTitleKey() const { return mTabTitleKey.c_str(); }
    std::int32_t GetCommandID() const { return mCommandID; }
    const ryncore::UTF8String& GetXmlResourceName() const { return mXmlResourceName; }
    // The getter's resource manager; null when there is no getter. For the host: the
    // framework loads layouts from the panel's or the application's manager.
    rynui::utility::ResourceManager* GetResourceManager() const;
    // A new tab creator for this panel kind, owned by whoever receives it.
    std::unique_ptr<TabCreator> NewTabCreator() const;

private:
    ryncore::UTF8String mTabType;
    std::string mTabTitleKey;
    std::int32_t mCommandID;
    ryncore::UTF8String mXmlResourceName;
    ResourceManagerGetter mResourceManagerGetter;
};

} // namespace zyl::workspace
