/*
 * Keeps a tree of entries, the geometry that lays them out as rows and the control's plain
 * pointers into that tree consistent while entries are built, expanded, collapsed and removed.
 * BuildHierarchy creates the factory, the entries and the geometry in turn, and until then most
 * row operations find no geometry and do nothing. Changes that may free entries pass through
 * ForgetEntries, which drops the focus item, the drag feedback item and the cached rows as needed
 * and advances the generation number. Size changes go through ResizeHierarchy, and repaints and
 * scrolling go to the track view.
 */
#include "zyl/hierarchyview/TreeControlBase.h"

#include "zyl/hierarchyview/HierarchyArrowTracker.h"
#include "zyl/hierarchyview/RowDrawing.h"
#include "zyl/hierarchyview/TreeGeometry.h"
#include "zyl/trackview/PlatformView.h"
#include "zyl/trackview/TrackView.h"

#include "ryncore/debug/Contract.h"
#include "rynui/ui/ThemeFonts.h"

#include <boost/make_shared.hpp>

#include <algorithm>
#include <vector>

namespace zyl::hierarchyview {

using ryncore::geom::FloatPoint;
using ryncore::geom::FloatRect;
using ryncore::geom::InsetRect;

namespace {

constexpr float kRowHeight = 19.0f;
constexpr float kDropFudge = 12.0f;
constexpr float kMarqueeMargin = 20.0f;

// Whether inEntry is inAncestor or lies below it.
bool IsWithin(const HierarchyEntryBase* inEntry, const HierarchyEntryBase* inAncestor)
{
    // The walk starts at inEntry itself, so an entry counts as within itself; a null inEntry is
    // within nothing. It reads parent links, so inEntry must still be alive.
    for (const HierarchyEntryBase* entry = inEntry; entry != nullptr; entry = entry->GetParent())
    {
        if (entry == inAncestor)
            return true;
    }
    return false;
}

// Whether inEntry is one of the entries of inRoot's tree, found by address alone: inEntry
// may already be freed, so it is never read. Iterative, for trees of any depth.
bool HoldsEntry(const HierarchyEntryBase& inRoot, const HierarchyEntryBase* inEntry)
{
    std::vector<const HierarchyEntryBase*> pending{&inRoot};
    while (!pending.empty())
    {
        const HierarchyEntryBase* entry = pending.back();
        pending.pop_back();
        // Only addresses taken from live child lists are read; inEntry serves purely as a value to
        // compare with.
        if (entry == inEntry)
            return true;
        for (const HierarchyEntryPtr& child : entry->GetChildren())
            pending.push_back(child.get());
    }
    return false;
}

// Where a live entry the control points at stands below a top entry before a change, so
// that afterwards it can be told still there or gone without being read: the path to it is
// checked from the top down, each step in the child list of the one above it, so that only
// entries still in the tree are ever read, and no more than that path costs.
class PlaceBelow
{
public:
    PlaceBelow(const HierarchyEntryBase* inTop, const HierarchyEntryBase* inEntry) : mEntry(inEntry)
    {
        const HierarchyEntryBase* entry = inEntry;
        // Collects the entry and its parents up to, but not including, inTop. For top A with child
        // B and grandchild C, placing C gathers C, B, and the reversal below makes it B, C.
        // Reaching null first means the entry is not below inTop; a null inEntry ends up the same
        // way.
        for (; entry != nullptr && entry != inTop; entry = entry->GetParent())
            mPath.push_back(entry);
        mWithin = entry != nullptr;
        std::reverse(mPath.begin(), mPath.end());
    }

    // Whether inEntry, compared by address, is the entry placed and is no longer at or below
    // inTop, or never was.
    bool Gone(const HierarchyEntryBase& inTop, const HierarchyEntryBase* inEntry) const
    {
        // An entry other than the one placed gets no verdict here, so a caller can ask several
        // places about the same pointer and combine the answers.
        if (inEntry != mEntry)
            return false;
        if (!mWithin)
            return true;
        const HierarchyEntryBase* parent = &inTop;
        for (const HierarchyEntryBase* step : mPath)
        {
            const HierarchyEntryList& children = parent->GetChildren();
            // Looks for the step's address in the list without reading the step. Only once it is
            // found there does it become the parent whose children are read next.
            const auto listed = [step](const HierarchyEntryPtr& inChild) { return inChild.get() == step; };
            if (std::none_of(children.begin(), children.end(), listed))
                return true;
            parent = step;
        }
        return false;
    }

private:
    const HierarchyEntryBase* mEntry;
    std::vector<const HierarchyEntryBase*> mPath;
    bool mWithin;
};

} // namespace

template <class Visit>
void TreeControlBase::ForEachVisibleRow(Visit inVisit) const
{
    if (mGeometry == nullptr)
        return;
    // The end is fetched at each step because inVisit may expand or collapse the row it is given,
    // which changes how many rows follow.
    for (HierarchyGeometry::iterator row = mGeometry->begin(); row != mGeometry->end(); ++row)
    {
        if (inVisit(row))
            return;
    }
}

template <class Wants, class Change>
bool TreeControlBase::ChangeSelectedRows(Wants inWants, Change inChange)
{
    selection::Manager* manager = GetSelectionManager();
    bool changed = false;
    // Remembered as an address to notice a replaced geometry. The iterator of the walk belongs to
    // the geometry it started on, so the walk must stop before advancing once another has taken
    // its place.
    const HierarchyGeometry* rows = mGeometry.get();
    ForEachVisibleRow([&](const HierarchyGeometry::iterator& inRow) {
        HierarchyEntryBase* entry = *inRow;
        if (entry->Selected(manager) && inWants(entry))
        {
            inChange(entry);
            changed = true;
        }
        // A listener that rebuilt the control during the change took the remaining rows with it.
        return mGeometry.get() != rows;
    });
    return changed;
}

bool DefaultCompareByCellText(
    std::uint32_t inAttribute, const HierarchyEntryBase* inLhs, const HierarchyEntryBase* inRhs)
{
    // Equal texts give false in both directions, as a strict ordering for sorting requires.
    return rowdrawing::CellText(inLhs, inAttribute).compare(rowdrawing::CellText(inRhs, inAttribute)) > 0;
}

// The geometry, the factory and the root stay null until BuildHierarchy, which is why the methods
// below test for them.
TreeControlBase::TreeControlBase(trackview::TrackView* inView, bool inHideRoot, std::uint16_t inIndent,
    bool inSingleSelect, bool inAllowsDragOut)
    : Overlay(LayerType(1), kShownEnabled)
    , mHideRoot(inHideRoot)
    , mIndent(inIndent)
    , mTrackView(inView)
    , mSingleSelect(inSingleSelect)
    , mAllowsDragOut(inAllowsDragOut)
    , mDefaultCompareFxn(boost::make_shared<CompareFxn>(&DefaultCompareByCellText))
{
}

TreeControlBase::~TreeControlBase() = default;

std::unique_ptr<trackview::Tracker> TreeControlBase::DoAcquireTracker(
    const FloatPoint& inPoint, bool inHover, trackview::TrackerDragAndDropInterface* inDrag)
{
    if (inDrag != nullptr)
        return DoServeDropTracker(inPoint, inHover, inDrag);
    return std::make_unique<HierarchyArrowTracker>(mTrackView, *this, mSingleSelect, mAllowsDragOut);
}

void TreeControlBase::SelectionChanged() {}

void TreeControlBase::ResizeHierarchy()
{
    // Leaving early keeps mSizedOnce false, so the control still counts as never sized and drawing
    // can do it later.
    if (mTrackView == nullptr || mTrackView->GetPlatformView().GetDrawSupplier() == nullptr || mGeometry == nullptr)
        return;
    const FloatRect area = mGeometry->Area();
    // An area 57.0 high becomes a data height of 69.0 with the drop fudge.
    const FloatPoint size(area.width, mWantsDropFudge ? area.height + kDropFudge : area.height);
    mTrackView->ResizeDataSize(size, true);
    // The cache is keyed by row tops, which may no longer match once rows have been added or taken
    // away.
    mRowCacheValid = false;
    mSizedOnce = true;
}

void TreeControlBase::ExpandAll()
{
    // Expanding a row puts its children next in the walk, so they are visited and expanded in
    // turn. Resizing is left to the single call after the walk, which spares one resize for each
    // row.
    ForEachVisibleRow([this](const HierarchyGeometry::iterator& inRow) {
        if (CanExpandNode(*inRow))
            ExpandNode(*inRow, false);
        return false;
    });
    ResizeHierarchy();
}

void TreeControlBase::ExpandNode(HierarchyEntryBase* inEntry, bool inResize)
{
    if (inEntry == nullptr)
        return;
    ChangeNodeState(inEntry, kExpanded);
    if (inResize)
        ResizeHierarchy();
}

bool TreeControlBase::CanExpandNode(const HierarchyEntryBase* inEntry) const
{
    return inEntry != nullptr && inEntry->CanExpand();
}

void TreeControlBase::CollapseNode(HierarchyEntryBase* inEntry, bool inResize)
{
    if (inEntry == nullptr)
        return;
    ChangeNodeState(inEntry, kCollapsed);
    if (inResize)
        ResizeHierarchy();
}

bool TreeControlBase::CanCollapseNode(const HierarchyEntryBase* inEntry) const
{
    return inEntry != nullptr && inEntry->CanCollapse();
}

void TreeControlBase::GotoLast()
{
    if (mGeometry == nullptr)
        return;
    const HierarchyGeometry::iterator last = mGeometry->LastRow();
    // An iterator that stands on no row yields a null entry, so this covers a geometry without
    // rows.
    if (*last != nullptr)
        RevealRowVertically(mGeometry->EntryArea(last));
}

void TreeControlBase::GotoFirst()
{
    if (mGeometry == nullptr)
        return;
    const HierarchyGeometry::iterator first = mGeometry->begin();
    if (first != mGeometry->end())
        RevealRowVertically(mGeometry->EntryArea(first));
}

void TreeControlBase::SetBackgroundColor(const rynui::pictor::ColorRGBA& inColor)
{
    mBackgroundColor = inColor;
    // The colour has an opaque black default, so its value alone can't tell whether a colour was
    // set; the flag does.
    mHasBackgroundColor = true;
}

void TreeControlBase::SetCustomTextColor(const rynui::pictor::ColorRGBA& inColor)
{
    mCustomTextColor = inColor;
    mHasCustomTextColor = true;
}

void TreeControlBase::SetCustomSelectionColor(const rynui::pictor::ColorRGBA& inColor)
{
    mCustomSelectionColor = inColor;
    mHasCustomSelectionColor = true;
}

void TreeControlBase::SetupIdleTimeCallback() {}

void TreeControlBase::ReleaseIdleTimeCallback() {}

void TreeControlBase::SetFocusItem(HierarchyEntryBase* inEntry, bool inRedrawOld)
{
    // With inRedrawOld false the old item is not read at all, neither to redraw nor to unmark it.
    // Callers whose old item may already be freed depend on that.
    if (mFocusItem != nullptr && inRedrawOld)
    {
        UpdateNodeArea(mFocusItem);
        mFocusItem->HasMarquee(false);
    }
    mFocusItem = inEntry;
    if (inEntry == nullptr)
        return;
    inEntry->HasMarquee(true);
    // The negative inset grows the highlight by one unit on each side, so that a marquee on its
    // edge is repainted too.
    InvalidateDataRect(InsetRect(GetHighlightRect(inEntry), -1.0f));
    UpdateNodeArea(inEntry);
}

void TreeControlBase::BuildHierarchy()
{
    mFactory = CreateRowGeometryFactory();
    // Held through the build, so that a new root cannot reuse the old one's address.
    const HierarchyEntryPtr oldRoot = mRootEntry;
    DoBuildHierarchy();
    // A build that keeps the root may still have replaced the entries below it, even before
    // it began; a new root was forgotten as it came. Either way the cached iterators walk
    // the old geometry.
    const HierarchyEntryBase* root = mRootEntry.get();
    // Without a root every pointer is dropped. Otherwise the focus and drag feedback items survive
    // only if their addresses are still found in the tree. This has to run before the next line,
    // which destroys the geometry that the cached iterators walk.
    ForgetEntries([root](const HierarchyEntryBase* inEntry) { return root == nullptr || !HoldsEntry(*root, inEntry); });
    mGeometry = CreateGeometry();
    ResizeHierarchy();
}

bool TreeControlBase::SelectedHasChildrenExpand()
{
    return ChangeSelectedRows(
        [this](const HierarchyEntryBase* inEntry) {
            // Rows already expanded are left out, so a true result means that some row was really
            // asked to change state.
            return inEntry->GetNodeState() == kCollapsed && CanExpandNode(inEntry);
        },
        [this](HierarchyEntryBase* inEntry) { ExpandNode(inEntry, true); });
}

bool TreeControlBase::SelectedHasChildrenCollapse()
{
    return ChangeSelectedRows(
        [this](const HierarchyEntryBase* inEntry) {
            return inEntry->GetNodeState() == kExpanded && CanCollapseNode(inEntry);
        },
        [this](HierarchyEntryBase* inEntry) { CollapseNode(inEntry, true); });
}

std::unique_ptr<TreeRowGeometry> TreeControlBase::GetEntryGeometry(const HierarchyGeometry::iterator& inIterator) const
{
    // An iterator on no row gives null, and the highlight and repaint methods that call this turn
    // it into an empty rectangle or no repaint.
    if (mFactory == nullptr || mGeometry == nullptr || *inIterator == nullptr)
        return nullptr;
    return mFactory->ServeRowGeometry(*inIterator, mGeometry->EntryArea(inIterator).TopLeft());
}

FloatRect TreeControlBase::GetHighlightRect(const HierarchyEntryBase* inEntry) const
{
    const HierarchyGeometry::iterator row = FindVisibleRow(inEntry);
    return *row != nullptr ? GetHighlightRect(row) : FloatRect();
}

FloatRect TreeControlBase::GetHighlightRect(const HierarchyGeometry::iterator& inIterator) const
{
    const std::unique_ptr<TreeRowGeometry> row = GetEntryGeometry(inIterator);
    return row != nullptr ? row->GetHighlightRect() : FloatRect();
}

FloatRect TreeControlBase::GetHighlightRect(const HierarchyEntryBase* inEntry, float inY) const
{
    if (mFactory == nullptr)
        return FloatRect();
    // Needs only the factory, so it also works for an entry that has no visible row or before a
    // geometry exists.
    const std::unique_ptr<TreeRowGeometry> row = mFactory->ServeRowGeometry(inEntry, FloatPoint(0.0f, inY));
    return row != nullptr ? row->GetHighlightRect() : FloatRect();
}

HierarchyGeometry::iterator TreeControlBase::FindEntryInCache(const FloatPoint& inPoint) const
{
    if (mGeometry == nullptr)
        return HierarchyGeometry::iterator();
    if (!mRowCacheValid || mRowCache.empty())
        return mGeometry->begin();
    // With cached tops 0, 19 and 38, a y of 25 finds 38 and steps back to 19, while a y of exactly
    // 19 steps back to 0. A y of 100 finds the end and steps back to 38; a y of -5 finds the first
    // entry and stays there. The empty check above guarantees that there is an entry to return.
    auto cached = mRowCache.lower_bound(inPoint.y);
    if (cached != mRowCache.begin())
        --cached;
    return cached->second;
}

void TreeControlBase::UpdateNodeArea(const HierarchyEntryBase* inEntry)
{
    const HierarchyGeometry::iterator row = FindVisibleRow(inEntry);
    if (*row == nullptr)
        return;
    if (const std::unique_ptr<TreeRowGeometry> geometry = GetEntryGeometry(row))
        InvalidateDataRect(geometry->GetRowRect());
}

void TreeControlBase::RemoveEntry(HierarchyEntryBase* inEntry)
{
    // The root has no parent list to leave.
    RYN_REQUIRE(inEntry != nullptr && inEntry->GetParent() != nullptr);
    // Must come before the removal: the test climbs parent links from the focus and drag feedback
    // items, and RemoveChild may free them along with the entry.
    ForgetEntries([inEntry](const HierarchyEntryBase* inItem) { return IsWithin(inItem, inEntry); });
    inEntry->GetParent()->RemoveChild(inEntry);
}

void TreeControlBase::SelectEntry(HierarchyEntryBase* inEntry, bool inToggle)
{
    DoSelectEntry(inEntry, inToggle);
}

void TreeControlBase::DeselectAll()
{
    SetFocusItem(nullptr, true);
    DoDeselectAll();
}

void TreeControlBase::ToggleEntrySelectionState(HierarchyEntryVector& ioEntries)
{
    DoToggleEntrySelectionState(ioEntries);
    // Asked after the flips, so an entry listed twice, which ends as it began, keeps its focus if
    // it was selected.
    if (mFocusItem != nullptr && !mFocusItem->Selected(GetSelectionManager()))
        SetFocusItem(nullptr, true);
}

rynui::pictor::FontP TreeControlBase::GetFont() const
{
    // A font given through SetFont, or made by an earlier call, is reused. Without a track view
    // the handle is returned as it is, possibly empty.
    if (mFont.Get() != nullptr || mTrackView == nullptr)
        return mFont;
    // Without a supplier there is nothing to make a font with yet; texts then measure 0.
    const rynui::pictor::SupplierInterface* supplier = mTrackView->GetPlatformView().GetDrawSupplier();
    if (supplier == nullptr)
        return mFont;
    mFont = rynui::pictor::FontP(
        const_cast<rynui::pictor::SupplierInterface&>(*supplier), rynui::ui::GetFontName(0), 0, rowdrawing::kFontSize);
    return mFont;
}

void TreeControlBase::SetFont(rynui::pictor::FontP& inFont)
{
    mFont = inFont;
}

void TreeControlBase::SetDragFeedback(HierarchyEntryBase* inEntry, bool inOnView)
{
    mDragFeedbackItem = inEntry;
    mDragFeedbackOnView = inOnView;
    // Repaints the whole visible area, because the previous feedback may have marked another row
    // or the view itself.
    if (mTrackView != nullptr)
        InvalidateDataRect(mTrackView->DataArea());
}

void TreeControlBase::StartDragOut(const FloatPoint& inPoint)
{
    DoStartDragOut(inPoint);
}

void TreeControlBase::SetMarqueeRect(const FloatRect& inRect)
{
    // Repaints where the old marquee stood before its rectangle is overwritten, 20.0 wider on each
    // side: one from x 100 to 150 is repainted from 80 to 170. An empty rectangle means that no
    // marquee is shown, so nothing is repainted for it.
    if (!mMarqueeRect.IsEmpty())
        InvalidateDataRect(InsetRect(mMarqueeRect, -kMarqueeMargin));
    mMarqueeRect = inRect;
    if (!mMarqueeRect.IsEmpty())
        InvalidateDataRect(mMarqueeRect);
}

std::unique_ptr<HierarchyGeometry> TreeControlBase::CreateGeometry()
{
    return std::make_unique<TreeGeometry>(this, mIndent, mHideRoot, kRowHeight);
}

std::uint32_t TreeControlBase::GetTypeAheadID() const
{
    return 0;
}

std::unique_ptr<trackview::Tracker> TreeControlBase::DoServeDropTracker(
    const FloatPoint&, bool, trackview::TrackerDragAndDropInterface*)
{
    return nullptr;
}

void TreeControlBase::DoStartDragOut(const FloatPoint&) {}

bool TreeControlBase::DoProcessOnOpenSelected()
{
    return false;
}

void TreeControlBase::ClearRootEntry()
{
    SetFocusItem(nullptr, false);
    const HierarchyEntryBase* root = mRootEntry.get();
    // The root outlives this call, so a drag feedback item that is the root itself is kept. The
    // focus was already dropped above, whichever entry held it. Both steps precede
    // RemoveAllChildren, which may free the entries they concern.
    ForgetEntries([root](const HierarchyEntryBase* inEntry) { return inEntry != root; });
    if (mRootEntry != nullptr)
        mRootEntry->RemoveAllChildren();
}

void TreeControlBase::ResetGeometry()
{
    // Pointers and cached iterators go first, while the root and the geometry they refer to still
    // exist.
    ForgetEntries([](const HierarchyEntryBase*) { return true; });
    mRootEntry.reset();
    mGeometry.reset();
}

void TreeControlBase::RevealIfNotVisible(const HierarchyEntryBase* inEntry) const
{
    const HierarchyGeometry::iterator row = FindVisibleRow(inEntry);
    if (*row != nullptr)
        RevealRowVertically(GetHighlightRect(row));
}

bool TreeControlBase::ProcessOnOpenSelected()
{
    return DoProcessOnOpenSelected();
}

void TreeControlBase::InvalidateDataRect(const FloatRect& inDataRect) const
{
    if (mTrackView != nullptr)
        mTrackView->GetPlatformView().InvalidateDataRect(inDataRect);
}

HierarchyGeometry::iterator TreeControlBase::FindVisibleRow(const HierarchyEntryBase* inEntry) const
{
    // Returns an iterator on no row, whose entry is null. Callers test the entry rather than
    // compare with an end, so they need no geometry of their own to do so.
    if (inEntry == nullptr || mGeometry == nullptr)
        return HierarchyGeometry::iterator();
    return mGeometry->FindRowOf(inEntry);
}

void TreeControlBase::SetRootEntry(const HierarchyEntryPtr& inRoot)
{
    // Setting the same root again forgets nothing here, even if its children were replaced;
    // BuildHierarchy checks for that after the build.
    if (inRoot == mRootEntry)
        return;
    ForgetEntries([](const HierarchyEntryBase*) { return true; });
    mRootEntry = inRoot;
}

void TreeControlBase::ForgetEntries(const EntryGoneTest& inGone)
{
    // The focus is cleared without redrawing, since that would read an entry that may already be
    // freed.
    if (mFocusItem != nullptr && inGone(mFocusItem))
        SetFocusItem(nullptr, false);
    if (mDragFeedbackItem != nullptr && inGone(mDragFeedbackItem))
        mDragFeedbackItem = nullptr;
    mRowCacheValid = false;
    mRowCache.clear();
    // Advances even when neither item was dropped, because trackers may hold other entries that
    // the control doesn't know of.
    ++mEntriesGeneration;
}

void TreeControlBase::ChangeNodeState(HierarchyEntryBase* inEntry, ENodeState inState)
{
    // Only entries below inEntry can go.
    const auto below = [inEntry](HierarchyEntryBase* inItem) {
        return inItem != inEntry && IsWithin(inItem, inEntry) ? inItem : nullptr;
    };
    // Both places must be taken before SetNodeState, while the items are certainly alive and their
    // parent links can be followed.
    const PlaceBelow focus(inEntry, below(mFocusItem));
    const PlaceBelow feedback(inEntry, below(mDragFeedbackItem));
    const bool hadChildren = !inEntry->GetChildren().empty();
    const std::uint32_t stamp = inEntry->GetChildListStamp();
    inEntry->SetNodeState(inState);
    // Only a child list that let go of entries may have freed some; otherwise the rows just
    // moved, and whoever holds entries keeps them.
    if (!hadChildren || inEntry->GetChildListStamp() == stamp)
    {
        InvalidateNodeCache();
        return;
    }
    // ForgetEntries puts each item to this one test, so both places are asked; the one made for
    // another entry answers false. Expanding an entry that makes its children anew thus drops a
    // focus item that was among the old ones, while an item elsewhere in the tree stays.
    ForgetEntries([inEntry, &focus, &feedback](const HierarchyEntryBase* inItem) {
        return focus.Gone(*inEntry, inItem) || feedback.Gone(*inEntry, inItem);
    });
}

void TreeControlBase::RevealRowVertically(FloatRect inRect) const
{
    if (mTrackView == nullptr)
        return;
    const FloatRect visible = mTrackView->DataArea();
    // Taking over the visible left edge and width leaves only the vertical position to decide the
    // scrolling, so a row wider than the view doesn't move it sideways.
    inRect.x = visible.x;
    inRect.width = visible.width;
    mTrackView->RevealRectIfNotInView(inRect, true);
}

} // namespace zyl::hierarchyview
