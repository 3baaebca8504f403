#pragma once

#include "zyl/Export.h"
#include "zyl/hierarchyview/TreeControlBase.h"

#include <boost/intrusive_ptr.hpp>

#include <memory>

namespace zyl::sharedui {

class UIShellSelectionJunction;

// The single-selection tree of the file-system browser, without its entries: it owns the
// junction that its entries join and the selection manager over it, and opens a collapsed
// folder on a double click. UIShellTrackView builds the entries.
class ZYL_API UIShellTrackViewBase : public hierarchyview::TreeControlBase
{
public:
    // A tree with indent 10, one selected entry at most and no drag out. inPlainColours:
    // white background, black text, grey selection and no connecting lines.
    UIShellTrackViewBase(trackview::TrackView* inView, bool inHideRoot, bool inPlainColours);
    // Releases the entries first, while the junction and the manager they leave still exist.
    ~UIShellTrackViewBase() override;

    // Selects the root entry alone.
    void SelectRoot();

    // Overrides: the number of selected entries and the tree's own manager.
    std::int32_t NumSelectedEntries() override;
    selection::Manager* GetSelectionManager() override;
    // Opens, or closes, the collapsed entry whose icon or row holds inPoint; false for
    // anything else, an open entry included.
    bool DoDoubleClick(ryncore::utility::ModifierFlags inModifiers, const ryncore::geom::FloatPoint& inPoint) override;
    // Marks the row cache stale even when there is nothing to lay out yet: entries drop
    // their children before they ask for this.
    void ResizeHierarchy() override;

protected:
    UIShellSelectionJunction* GetSelJunction() const { return mJunction.get(); }

    // Rows 18.0 high; icons on every row.
    std::unique_ptr<hierarchyview::HierarchyGeometry> CreateGeometry() override;
    std::unique_ptr<hierarchyview::TreeRowGeometryFactory> CreateRowGeometryFactory() override;
    // Flips every selected entry, then redraws.
    void DoDeselectAll() override;
    // Makes a selectable shell entry the focus item and, unless it is already among the
    // entries to flip (all selected ones, or none with inKeepOthers), flips them and it.
    void DoSelectEntry(hierarchyview::HierarchyEntryBase* inEntry, bool inKeepOthers) override;
    // Flips the listed entries' selection in one change.
    void DoToggleEntrySelectionState(hierarchyview::HierarchyEntryVector& ioEntries) override;
    boost::intrusive_ptr<rynui::pictor::ImageInterface> GetExpandedTwisty() const override;
    boost::intrusive_ptr<rynui::pictor::ImageInterface> GetUnExpandedTwisty() const override;

    // Redraws everything the track view shows.
    void InvalidateAll() const;

private:
    boost::intrusive_ptr<rynui::pictor::ImageInterface> Twisty(const char* inName) const;

    std::unique_ptr<UIShellSelectionJunction> mJunction;
    boost::intrusive_ptr<selection::Manager> mManager;
};

} // namespace zyl::sharedui
