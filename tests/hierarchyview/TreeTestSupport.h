#pragma once

#include "hierarchyview/HierarchyTestSupport.h"
#include "trackview/TrackViewTestSupport.h"

#include "zyl/hierarchyview/BasicTreeListRowGeoFactory.h"
#include "zyl/hierarchyview/BasicTreeRowGeoFactory.h"
#include "zyl/hierarchyview/TreeControlBase.h"
#include "zyl/hierarchyview/TreeListControlBase.h"
#include "zyl/selection/Junction.h"
#include "zyl/selection/Manager.h"
#include "zyl/selection/Node.h"
#include "zyl/selection/SelectionChangeMessage.h"

#include "rynui/pictor/RecordingSupplier.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace hierarchytest {

using trackviewtest::Text;
using ryncore::geom::FloatPoint;
using ryncore::geom::FloatRect;

// A named entry that is its own selection node.
class SelectableEntry : public NamedEntry, public zyl::selection::Node
{
public:
    SelectableEntry(std::string inName, HierarchyEntryBase* inParent, int* ioDestroyed = nullptr)
        : NamedEntry(std::move(inName), inParent, ioDestroyed)
    {
    }
};

// A new selectable child of ioParent, which holds the only reference.
inline SelectableEntry* AddSelectable(HierarchyEntryBase& ioParent, const std::string& inName,
    ENodeState inState = kExpanded, int* ioDestroyed = nullptr)
{
    auto* child = new SelectableEntry(inName, &ioParent, ioDestroyed);
    child->SetNodeState(inState);
    ioParent.AddChild(HierarchyEntryPtr(child), false);
    return child;
}

// The test platform view with a recording drawing supplier, which a test may take away.
class SupplierPlatformView : public trackviewtest::TestPlatformView
{
public:
    const rynui::pictor::SupplierInterface* GetDrawSupplier() const override
    {
        return mHasSupplier ? &mSupplier : nullptr;
    }

    bool mHasSupplier = true;

private:
    rynui::pictor::RecordingSupplier mSupplier;
};

// Offers every selectable entry of a tree, collapsed or not.
class TreeJunction : public zyl::selection::Junction
{
public:
    explicit TreeJunction(const TreeControlBase& inControl) : mControl(inControl) {}

    zyl::selection::NodeList AllSelectables() const override
    {
        zyl::selection::NodeList nodes;
        if (mControl.GetRootEntry() != nullptr)
            Collect(*mControl.GetRootEntry(), nodes);
        return nodes;
    }

private:
    static void Collect(HierarchyEntryBase& inEntry, zyl::selection::NodeList& ioNodes)
    {
        if (auto* node = dynamic_cast<zyl::selection::Node*>(&inEntry))
            ioNodes.push_back(node);
        for (const HierarchyEntryPtr& child : inEntry.GetChildren())
            Collect(*child, ioNodes);
    }

    const TreeControlBase& mControl;
};

// The seven operations a tree control leaves to its subclass, answered over a selection
// manager of the whole tree; the root comes from mNextRoot at each build.
template <class Base>
class TestControl : public Base
{
public:
    template <class... Args>
    explicit TestControl(Args&&... inArgs)
        : Base(std::forward<Args>(inArgs)...), mJunction(*this), mManager(new zyl::selection::Manager(&mJunction))
    {
    }

    std::int32_t NumSelectedEntries() override
    {
        return static_cast<std::int32_t>(mManager->SelectedSelectables().size());
    }
    zyl::selection::Manager* GetSelectionManager() override { return mManager.get(); }

    using Base::ClearRootEntry;
    using Base::ResetGeometry;
    using Base::RevealIfNotVisible;

    HierarchyEntryPtr mNextRoot;
    TreeJunction mJunction;
    boost::intrusive_ptr<zyl::selection::Manager> mManager;
    trackviewtest::Log mCalls;

protected:
    void DoBuildHierarchy() override { this->SetRootEntry(mNextRoot); }
    void DoDeselectAll() override
    {
        mCalls.push_back("DoDeselectAll focus=" + std::string(this->GetFocusItem() ? "set" : "null"));
        mManager->DeselectAll();
    }
    // Plain selection only; the focus follows.
    void DoSelectEntry(HierarchyEntryBase* inEntry, bool) override
    {
        auto* node = dynamic_cast<zyl::selection::Node*>(inEntry);
        mManager->Select({node}, zyl::selection::kDeselectOthers, zyl::selection::kDontSuppressMessages);
        this->SetFocusItem(inEntry, true);
    }
    void DoToggleEntrySelectionState(HierarchyEntryVector& ioEntries) override
    {
        zyl::selection::NodeList nodes;
        for (HierarchyEntryBase* entry : ioEntries)
            nodes.push_back(dynamic_cast<zyl::selection::Node*>(entry));
        mManager->ToggleSelectables(nodes, zyl::selection::kDontSuppressMessages);
    }
};

// A plain tree with icons, the row factory of the framework's trees.
class TestTree : public TestControl<TreeControlBase>
{
public:
    TestTree(zyl::trackview::TrackView* inView, bool inHideRoot = false, std::uint16_t inIndent = 10)
        : TestControl(inView, inHideRoot, inIndent, false, true)
    {
    }

protected:
    std::unique_ptr<TreeRowGeometryFactory> CreateRowGeometryFactory() override
    {
        return std::make_unique<BasicTreeRowGeoFactory>(this, GetTrackView(), true);
    }
};

// A tree list over columns that a test sets: pairs of attribute and width.
class TestTreeList : public TestControl<TreeListControlBase>
{
public:
    TestTreeList(zyl::trackview::TrackView* inView, bool inHideRoot, bool inHasIcon = false, bool inFlat = true)
        : TestControl(inView, inHideRoot, 0, false, false), mHasIcon(inHasIcon), mFlat(inFlat)
    {
    }

    // Replaces the columns by untitled ones of no minimum width and no compare function.
    void SetColumns(const std::vector<std::pair<std::uint32_t, float>>& inColumns)
    {
        while (GetNumberOfColumns() > 0)
            RemoveColumn(0);
        for (const auto& column : inColumns)
            InsertColumn(column.first, column.second, 0.0f, nullptr, CompareFxnPtr());
    }

protected:
    std::unique_ptr<TreeRowGeometryFactory> CreateRowGeometryFactory() override
    {
        return std::make_unique<BasicTreeListRowGeoFactory>(this, GetTrackView(), mHasIcon, mFlat);
    }

private:
    bool mHasIcon;
    bool mFlat;
};

// A host's row factory that serves no geometry for the rows named mHole (its callers treat
// such a row as empty), and the other rows as mServer does.
class HoleFactory : public TreeRowGeometryFactory
{
public:
    HoleFactory(std::unique_ptr<TreeRowGeometryFactory> inServer, std::string inHole)
        : mServer(std::move(inServer)), mHole(std::move(inHole))
    {
    }

    std::unique_ptr<TreeRowGeometry> ServeRowGeometry(
        const HierarchyEntryBase* inEntry, const FloatPoint& inOrigin) override
    {
        return NameOf(inEntry) == mHole ? nullptr : mServer->ServeRowGeometry(inEntry, inOrigin);
    }

private:
    std::unique_ptr<TreeRowGeometryFactory> mServer;
    std::string mHole;
};

// A platform view with a supplier, owning a track view (no centring, scale fixed at 1).
struct TreeViewPair
{
    TreeViewPair()
    {
        auto track = std::make_unique<zyl::trackview::TrackView>(mView, false, 1.0f, 1.0f);
        mTrack = track.get();
        mView.SetTrackView(track);
    }

    SupplierPlatformView mView;
    zyl::trackview::TrackView* mTrack;
};

// Runs its action once, at the first selection change it hears of: a host that rebuilds or
// empties the tree whenever the selection changes.
class OnSelectionChange : public zyl::selection::SelectionChangeListener
{
public:
    OnSelectionChange(zyl::selection::Manager& ioManager, std::function<void()> inAction)
        : mAction(std::move(inAction))
    {
        ioManager.GetSelectionChangeNotifier().AddListener(this);
    }

    void ListenToMessage(const zyl::selection::SelectionChangeMessage&) override
    {
        const std::function<void()> action = std::move(mAction);
        mAction = nullptr;
        if (action)
            action();
    }

private:
    std::function<void()> mAction;
};

// The names of the rows from inBegin to inEnd, with each row's cookie: "name@x,y".
inline std::string Rows(const HierarchyGeometry& inGeometry, HierarchyGeometry::iterator inBegin,
    const HierarchyGeometry::iterator& inEnd)
{
    std::string rows;
    for (; inBegin != inEnd; ++inBegin)
        rows += (rows.empty() ? "" : " ") + NameOf(*inBegin) + "@" + Text(inGeometry.GetTraverseCookie(inBegin));
    return rows;
}

inline std::string ShallowRows(const HierarchyGeometry& inGeometry)
{
    return Rows(inGeometry, inGeometry.begin(), inGeometry.end());
}

// The log entries of the platform view that start with inPrefix.
inline trackviewtest::Log Calls(const trackviewtest::Log& inLog, const std::string& inPrefix)
{
    trackviewtest::Log calls;
    std::copy_if(inLog.begin(), inLog.end(), std::back_inserter(calls),
        [&inPrefix](const std::string& inCall) { return inCall.rfind(inPrefix, 0) == 0; });
    return calls;
}

} // namespace hierarchytest
