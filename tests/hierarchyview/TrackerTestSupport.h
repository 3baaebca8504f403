#pragma once

#include "hierarchyview/TreeTestSupport.h"

#include "zyl/trackview/Tracker.h"

#include "rynui/pictor/Pictor.h"
#include "rynui/pictor/RecordingSupplier.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace trackertest {

using namespace hierarchytest;
using ryncore::utility::ModifierFlags;

inline constexpr unsigned char kShift = ryncore::utility::modifiers::kShift;
inline constexpr unsigned char kCommand = ryncore::utility::modifiers::kCommand;

// A selectable entry that names itself as its selection node, as the framework's entries do.
class ClickEntry : public SelectableEntry
{
public:
    ClickEntry(std::string inName, HierarchyEntryBase* inParent, bool inCanExpand, int* ioDestroyed)
        : SelectableEntry(std::move(inName), inParent, ioDestroyed), mCanExpand(inCanExpand)
    {
    }

    zyl::selection::Node* GetDataAsSelNode() const override { return const_cast<ClickEntry*>(this); }
    bool CanExpand() const override { return mCanExpand; }
    bool CanCollapse() const override { return mCanExpand; }

private:
    bool mCanExpand;
};

inline ClickEntry* AddClickEntry(HierarchyEntryBase& ioParent, const std::string& inName, bool inCanExpand = true,
    int* ioDestroyed = nullptr)
{
    auto* child = new ClickEntry(inName, &ioParent, inCanExpand, ioDestroyed);
    ioParent.AddChild(HierarchyEntryPtr(child), false);
    return child;
}

// A tree whose selection behaves as the framework's basic trees: a plain select makes the
// entry the only selected one, a toggle flips it, and either makes it the focus item. It
// records drag outs, and can run a one-shot action when it deselects (a listener of the
// selection that rebuilds the control).
class ClickTree : public TestControl<TreeControlBase>
{
public:
    ClickTree(zyl::trackview::TrackView* inView, bool inAllowsDragOut)
        : TestControl(inView, false, 10, false, inAllowsDragOut)
    {
    }

    std::vector<FloatPoint> mDragOuts;
    std::function<void()> mOnDeselect;

protected:
    std::unique_ptr<TreeRowGeometryFactory> CreateRowGeometryFactory() override
    {
        return std::make_unique<BasicTreeRowGeoFactory>(this, GetTrackView(), true);
    }
    void DoSelectEntry(HierarchyEntryBase* inEntry, bool inToggle) override
    {
        zyl::selection::Node* node = inEntry->GetDataAsSelNode();
        if (inToggle)
            mManager->ToggleSelectables({node}, zyl::selection::kDontSuppressMessages);
        else
            mManager->Select({node}, zyl::selection::kDeselectOthers, zyl::selection::kDontSuppressMessages);
        SetFocusItem(inEntry, true);
    }
    void DoToggleEntrySelectionState(HierarchyEntryVector& ioEntries) override
    {
        zyl::selection::NodeList nodes;
        for (HierarchyEntryBase* entry : ioEntries)
        {
            if (zyl::selection::Node* node = entry->GetDataAsSelNode())
                nodes.push_back(node);
        }
        mManager->ToggleSelectables(nodes, zyl::selection::kDontSuppressMessages);
    }
    void DoDeselectAll() override
    {
        TestControl::DoDeselectAll();
        const std::function<void()> action = std::move(mOnDeselect);
        mOnDeselect = nullptr;
        if (action)
            action();
    }
    void DoStartDragOut(const FloatPoint& inPoint) override { mDragOuts.push_back(inPoint); }
};

// A shown root over the expanded rows r1 to r10 (at y 19 to 190, x 10); a tracker is
// acquired from the control for each press, as the platform view does.
class TrackerFixture : public ::testing::Test
{
protected:
    explicit TrackerFixture(bool inAllowsDragOut = true) : mTree(mViews.mTrack, inAllowsDragOut)
    {
        mRoot = new ClickEntry("root", nullptr, true, &mDestroyed);
        mTree.mNextRoot = mRoot;
        for (int row = 1; row <= 10; ++row)
            mRows.push_back(AddClickEntry(*mRoot, "r" + std::to_string(row), true, &mDestroyed));
        mTree.BuildHierarchy();
    }

    HierarchyEntryBase* Row(int inRow) const { return mRows.at(static_cast<std::size_t>(inRow - 1)); }

    std::unique_ptr<TreeRowGeometry> RowGeometry(const HierarchyEntryBase* inEntry) const
    {
        const HierarchyGeometry& geometry = *mTree.GetGeometry();
        for (HierarchyGeometry::iterator row = geometry.begin(); row != geometry.end(); ++row)
        {
            if (*row == inEntry)
                return mTree.GetEntryGeometry(row);
        }
        ADD_FAILURE() << NameOf(inEntry) << " has no row";
        return nullptr;
    }
    static FloatPoint Centre(const FloatRect& inRect)
    {
        return FloatPoint(inRect.x + inRect.width / 2.0f, inRect.y + inRect.height / 2.0f);
    }
    FloatPoint Label(const HierarchyEntryBase* inEntry) const { return Centre(RowGeometry(inEntry)->GetRowRect()); }
    FloatPoint Label(int inRow) const { return Label(Row(inRow)); }
    FloatPoint Twisty(const HierarchyEntryBase* inEntry) const
    {
        return Centre(RowGeometry(inEntry)->GetNodeExpansionArea());
    }
    // Left of the twisty in the row: off every entry.
    FloatPoint Beside(int inRow) const { return FloatPoint(5.0f, Label(inRow).y); }
    // Over the rows' icons.
    FloatPoint OverIcon(int inRow) const { return FloatPoint(35.0f, Label(inRow).y); }

    std::unique_ptr<zyl::trackview::Tracker> Press(const FloatPoint& inPoint, ModifierFlags inModifiers = {})
    {
        std::unique_ptr<zyl::trackview::Tracker> tracker = mTree.DoAcquireTracker(inPoint, false, nullptr);
        tracker->BeginTracking(inModifiers, inPoint, false);
        return tracker;
    }
    void Click(const FloatPoint& inPoint, ModifierFlags inModifiers = {})
    {
        Press(inPoint, inModifiers)->EndTracking(inModifiers, inPoint, true);
    }
    // A press at inFrom, moves through inThrough and a release at the last of them.
    void Drag(const FloatPoint& inFrom, std::initializer_list<FloatPoint> inThrough, ModifierFlags inModifiers = {})
    {
        const std::unique_ptr<zyl::trackview::Tracker> tracker = Press(inFrom, inModifiers);
        FloatPoint last = inFrom;
        for (const FloatPoint& point : inThrough)
        {
            tracker->ContinueTracking(inModifiers, point);
            last = point;
        }
        tracker->EndTracking(inModifiers, last, true);
    }

    // Draws the whole view, which fills the control's row cache.
    void Paint()
    {
        rynui::pictor::Pictor pictor({}, &mSupplier);
        mTree.DoImageRect(FloatRect(0.0f, 0.0f, 400.0f, 300.0f), pictor);
    }

    // Selects exactly the rows and makes inFocus (0: none) the focus item.
    void Preselect(std::initializer_list<int> inRows, int inFocus)
    {
        zyl::selection::NodeList nodes;
        for (int row : inRows)
            nodes.push_back(Row(row)->GetDataAsSelNode());
        mTree.mManager->Select(nodes, zyl::selection::kDeselectOthers, zyl::selection::kDontSuppressMessages);
        mTree.SetFocusItem(inFocus == 0 ? nullptr : Row(inFocus), true);
    }
    // The selected rows' names in row order.
    std::string Selected() const
    {
        std::string names;
        const HierarchyGeometry& geometry = *mTree.GetGeometry();
        for (HierarchyGeometry::iterator row = geometry.begin(); row != geometry.end(); ++row)
        {
            if ((*row)->Selected(mTree.mManager.get()))
                names += (names.empty() ? "" : " ") + NameOf(*row);
        }
        return names;
    }
    std::string Focus() const
    {
        return mTree.GetFocusItem() != nullptr ? NameOf(mTree.GetFocusItem()) : "null";
    }

    int mDestroyed = 0;
    rynui::pictor::RecordingSupplier mSupplier;
    TreeViewPair mViews;
    ClickTree mTree;
    ClickEntry* mRoot;
    std::vector<HierarchyEntryBase*> mRows;
};

} // namespace trackertest
