#pragma once

#include "zyl/Export.h"
#include "zyl/hierarchyview/TreeControlBase.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <memory>

namespace zyl::selection {
class Manager;
class Node;
} // namespace zyl::selection

namespace zyl::hierarchyview {

class BasicTreeSelJunction;

// A ready-made tree without the selection plumbing: an empty root to add entries under, a
// junction offering every entry below it and, unless the host gives one, a selection
// manager of its own. Rows are plain tree rows with icons; the root gets no row.
//
// Calling order: construct; optionally SetSelectionManager; Init; add entries under
// GetRootEntry; install in the track view.
class ZYL_API BasicTreeControlBase : public TreeControlBase
{
public:
    // A tree whose root is hidden; the other arguments go to TreeControlBase unchanged.
    BasicTreeControlBase(trackview::TrackView* inView, std::uint16_t inIndent, bool inSingleSelect,
        bool inAllowsDragOut);
    // Frees the own manager (not one given from outside), the default icon and the junction.
    ~BasicTreeControlBase() override;

    // Builds an empty root and a junction over it and, unless a manager is in use, a manager
    // of the control's own; then sizes the view. Calling it again starts from an empty root
    // again: an own manager is replaced by one over the new junction, a manager from outside
    // keeps the junction it was made with.
    void Init();
    // Makes inManager (not owned) the manager in use and frees the control's own manager.
    // Given before Init, it keeps Init from making one. Handing back the control's own
    // manager changes nothing.
    void SetSelectionManager(selection::Manager* inManager);
    // The icon of rows that have none of their own; shared, may be null.
    void SetDefaultIcon(const boost::intrusive_ptr<rynui::pictor::ImageInterface>& inIcon);

    // TreeControlBase.
    //
    // The count of the manager's selected nodes; 0 without a manager.
    std::int32_t NumSelectedEntries() override;
    // The manager in use; null before Init unless one was given.
    selection::Manager* GetSelectionManager() override;

protected:
    boost::intrusive_ptr<rynui::pictor::ImageInterface> GetDefaultIcon() const { return mDefaultIcon; }

    // Plumbing of TreeControlBase.
    //
    // A new empty BasicTreeRootNode as the root; the junction walks it from now on.
    void DoBuildHierarchy() override;
    // Plain tree rows with icons.
    std::unique_ptr<TreeRowGeometryFactory> CreateRowGeometryFactory() override;
    // Deselects everything and redraws; nothing without a manager.
    void DoDeselectAll() override;
    // Without inExtend the entry becomes the only selected one; with it the entry's state
    // flips and the others keep theirs. Either way it takes the focus. Entries without a
    // selectable node are ignored, and so is everything without a manager.
    void DoSelectEntry(HierarchyEntryBase* inEntry, bool inExtend) override;
    // Flips the selection node of each listed entry, once per occurrence; entries without
    // one are skipped. Nothing without a manager.
    void DoToggleEntrySelectionState(HierarchyEntryVector& ioEntries) override;

private:
    // Schedules a repaint of the visible part of the data space.
    void InvalidateVisibleArea() const;

    selection::Manager* mSelectionManager = nullptr;
    std::unique_ptr<BasicTreeSelJunction> mJunction;
    selection::Node* mDefaultSelectable = nullptr;
    boost::intrusive_ptr<rynui::pictor::ImageInterface> mDefaultIcon;
    // Counted, since GetSelectionManager hands it out to callers that may count it too.
    boost::intrusive_ptr<selection::Manager> mOwnSelectionManager;
};

} // namespace zyl::hierarchyview
