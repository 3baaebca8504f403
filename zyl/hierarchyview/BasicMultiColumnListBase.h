#pragma once

#include "zyl/Export.h"
#include "zyl/hierarchyview/TreeListControlBase.h"
#include "zyl/selection/Manager.h"
#include "zyl/selection/SelectionChangeMessage.h"

#include "rynui/pictor/ImageInterface.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <memory>

namespace zyl::hierarchyview {

class BasicMultiColListSelJunction;

// The ready-made multi-column list: a tree list with an empty root, a junction over every
// entry below it and a selection manager of its own, which it listens to so that it redraws
// whenever the selection changes. Its rows are tree-list rows, optionally flat (no twisty)
// and with or without icons.
//
// Calling order: construct on a track view, add columns, Init, then add entries under
// GetRootEntry. Init may be called again: each call starts from an empty root with a new
// junction and manager.
class ZYL_API BasicMultiColumnListBase : public TreeListControlBase, public selection::SelectionChangeListener
{
public:
    // inDefaultSelectable (may be null): the node each junction made by Init selects when
    // nothing else is. inHasIcon and inFlatList pick the rows' layout.
    BasicMultiColumnListBase(trackview::TrackView* inView, bool inHideRoot, selection::Node* inDefaultSelectable,
        std::uint16_t inIndent, bool inSingleSelect, bool inAllowsDragOut, bool inHasIcon, bool inFlatList);
    // Releases the icon, the manager, then the junction.
    ~BasicMultiColumnListBase() override;

    // Builds an empty root, a new junction on it and a new manager on that, listens to the
    // manager, then sizes the rows. The previous manager and junction go.
    virtual void Init();
    // The manager made by Init; null before. Shared: a holder may keep it past the list.
    selection::Manager* GetSelectionManager() override;
    virtual selection::Manager* GetSelectionManager() const;

    // Changes the default node of the current junction only; the next Init goes back to the
    // constructor's. Nothing before Init.
    void SetDefaultSelectable(selection::Node* inNode);
    // Rows without a twisty area, from the next BuildHierarchy on.
    void SetIsFlatList(bool inFlat) { mFlatList = inFlat; }
    bool GetIsFlatList() const { return mFlatList; }
    // Kept shared; null for none.
    void SetDefaultIcon(const boost::intrusive_ptr<rynui::pictor::ImageInterface>& inIcon) { mDefaultIcon = inIcon; }
    boost::intrusive_ptr<rynui::pictor::ImageInterface> GetDefaultIcon() const { return mDefaultIcon; }

    // The number of selected nodes; 0 before Init.
    std::int32_t NumSelectedEntries() override;

    // Plumbing: any change of the manager's selection redraws the whole list.
    void ListenToMessage(const selection::SelectionChangeMessage& inMessage) override;

protected:
    // A new empty root; the current junction follows it.
    void DoBuildHierarchy() override;
    // Tree-list rows with this list's icon and flat settings.
    std::unique_ptr<TreeRowGeometryFactory> CreateRowGeometryFactory() override;
    // Deselects everything and redraws. Nothing before Init.
    void DoDeselectAll() override;
    // A plain select makes an unselected entry the only selected one and keeps a selection
    // that holds the entry; an extend flips the entry but never empties the selection. The
    // entry becomes the focus item unless nothing changes. Nothing before Init or for an
    // entry without a selectable node.
    void DoSelectEntry(HierarchyEntryBase* inEntry, bool inExtend) override;
    // Flips the node of each listed entry, then redraws. Nothing before Init.
    void DoToggleEntrySelectionState(HierarchyEntryVector& ioEntries) override;

private:
    // Stops listening to the manager and lets it go, then the junction.
    void ReleaseSelection();

    boost::intrusive_ptr<selection::Manager> mManager;
    std::unique_ptr<BasicMultiColListSelJunction> mJunction;
    selection::Node* mDefaultSelectable;
    boost::intrusive_ptr<rynui::pictor::ImageInterface> mDefaultIcon;
    bool mHasIcon;
    bool mFlatList;
};

} // namespace zyl::hierarchyview
