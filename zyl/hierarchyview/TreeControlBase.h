#pragma once

#include "zyl/Export.h"
#include "zyl/hierarchyview/HierarchyEntryBase.h"
#include "zyl/hierarchyview/HierarchyGeometry.h"
#include "zyl/hierarchyview/TreeRowGeometry.h"
#include "zyl/hierarchyview/TreeRowGeometryFactory.h"
#include "zyl/trackview/Overlay.h"

#include "ryncore/geom/PointT.h"
#include "ryncore/geom/RectT.h"
#include "ryncore/utility/UTFString.h"
#include "rynui/pictor/ColorRGBA.h"
#include "rynui/pictor/DrawingHandles.h"
#include "rynui/pictor/ImageInterface.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace zyl::selection {
class Manager;
}
namespace zyl::trackview {
class TrackView;
}

namespace zyl::hierarchyview {

// How the feedback of a drop over the control is drawn. Other values draw nothing.
enum EDragFeedbackType : std::int32_t
{
    // A rounded rectangle marks the row under the drag, or the whole view.
    kDropOnTarget = 0,
    // An insertion marker above the row under the drag, or below the last row.
    kDropInsertBefore = 1
};

// Plain pointers to entries, as the selection operations take them. A list may name an
// entry twice; a toggle then flips it twice.
using HierarchyEntryVector = std::vector<HierarchyEntryBase*>;

// The default sort predicate: true when lhs's cell text for inAttribute is greater than
// rhs's, code unit by code unit; so an ascending sort by it runs from Z to A.
ZYL_API bool DefaultCompareByCellText(
    std::uint32_t inAttribute, const HierarchyEntryBase* inLhs, const HierarchyEntryBase* inRhs);

// The abstract base of every tree, tree list and multi-column list: an overlay of a track
// view that shows a hierarchy of entries as rows, laid out by a HierarchyGeometry and
// measured and drawn row by row through short-lived row geometries from a
// TreeRowGeometryFactory. It owns the root entry (one reference), the geometry, the factory
// and a cache of drawn rows; it never owns the focus item or the drag feedback item, which
// it forgets whenever they may go away. A subclass builds the entries, names the selection
// manager, selects and deselects, and picks the row geometry: the seven pure operations.
//
// Calling order: construct; TrackView::InstallOverlay; BuildHierarchy; from then on the
// track view draws it and routes trackers, keys and timers to it.
class ZYL_API TreeControlBase : public trackview::Overlay
{
public:
    // The tops of the rows drawn since the cache was last emptied, to iterators on them.
    using RowCache = std::map<float, HierarchyGeometry::iterator>;

    // An overlay of layer 1, shown and enabled, for inView. It neither installs itself nor
    // builds anything. inIndent: the indent per level handed to the geometry.
    TreeControlBase(trackview::TrackView* inView, bool inHideRoot, std::uint16_t inIndent,
        bool inSingleSelect, bool inAllowsDragOut);
    // Frees the type-ahead text, the compare function, the font, the row cache, the factory,
    // the geometry and the root reference, in that order.
    ~TreeControlBase() override;

    // Overlay.
    //
    // Draws the background, the rows meeting inDataRect (refilling the row cache), then the
    // shadow, border, drag-select marquee and view drop feedback. A control never sized yet
    // sizes itself first; a surface without a supplier gets nothing.
    void DoImageRect(const ryncore::geom::FloatRect& inDataRect, rynui::pictor::Pictor& ioPictor) const override;
    // With a drag over the view: DoServeDropTracker. Otherwise a new arrow tracker, for
    // presses and hovers alike.
    std::unique_ptr<trackview::Tracker> DoAcquireTracker(const ryncore::geom::FloatPoint& inPoint,
        bool inHover, trackview::TrackerDragAndDropInterface* inDrag) override;
    // Keyboard navigation and type-to-find. A key-down is read by its Windows virtual-key
    // code, the event's GetOSCode: a VK_ value of <windows.h>, negated for an extended key
    // (the arrow block and the keypad's Enter). -VK_UP and -VK_DOWN move the selection,
    // -VK_HOME and -VK_END go to the first and last row, -VK_RIGHT or VK_ADD expand and
    // -VK_LEFT or VK_SUBTRACT collapse the selected rows, VK_RETURN (either) opens them,
    // VK_BACK takes back a typed character. A characters event finds a row by its label.
    bool DoKeyEvent(const rynui::ui::KeyboardEvent& inEvent) override;
    // The type-ahead timer ends type-to-find; other timers are ignored.
    void DoTimerEvent(std::uint32_t inTimerId) override;

    // Called after each keyboard move of the selection; does nothing by default.
    virtual void SelectionChanged();
    // Sizes the track view's data space to the visible rows (plus 12.0 below them with the
    // drop fudge) and invalidates the row cache. Nothing happens while the platform view has
    // no draw supplier or there is no geometry.
    virtual void ResizeHierarchy();
    // Expands every visible entry that CanExpandNode allows, nested ones included, then
    // resizes once.
    virtual void ExpandAll();
    // Sets the entry expanded; resizes when inResize. CanExpandNode is not asked.
    virtual void ExpandNode(HierarchyEntryBase* inEntry, bool inResize);
    // The entry's CanExpand.
    virtual bool CanExpandNode(const HierarchyEntryBase* inEntry) const;
    // Sets the entry collapsed; resizes when inResize. CanCollapseNode is not asked.
    virtual void CollapseNode(HierarchyEntryBase* inEntry, bool inResize);
    // The entry's CanCollapse.
    virtual bool CanCollapseNode(const HierarchyEntryBase* inEntry) const;
    // Scrolls vertically to the last, or first, row; selection and focus stay.
    virtual void GotoLast();
    virtual void GotoFirst();
    // Colours that drawing uses when set.
    virtual void SetBackgroundColor(const rynui::pictor::ColorRGBA& inColor);
    virtual void SetCustomTextColor(const rynui::pictor::ColorRGBA& inColor);
    virtual void SetCustomSelectionColor(const rynui::pictor::ColorRGBA& inColor);

    // Hooks for subclasses; the framework never calls them.
    virtual void SetupIdleTimeCallback();
    virtual void ReleaseIdleTimeCallback();
    // The number of selected entries.
    virtual std::int32_t NumSelectedEntries() = 0;
    // Makes inEntry (null: none) the focus item and marks it; with inRedrawOld the old focus
    // item is redrawn and unmarked first.
    virtual void SetFocusItem(HierarchyEntryBase* inEntry, bool inRedrawOld);
    // The manager that holds this control's selection.
    virtual selection::Manager* GetSelectionManager() = 0;

    // Builds, or rebuilds, everything: a new factory, the subclass's entries, a new geometry,
    // then ResizeHierarchy. A build that replaces the root forgets the focus item and the
    // drag feedback item, which lay in the old tree.
    void BuildHierarchy();
    // Expand, or collapse, every selected visible entry that allows it; true when at least
    // one changed. Each change resizes at once.
    bool SelectedHasChildrenExpand();
    bool SelectedHasChildrenCollapse();

    HierarchyEntryBase* GetRootEntry() const { return mRootEntry.get(); }
    HierarchyGeometry* GetGeometry() const { return mGeometry.get(); }
    trackview::TrackView* GetTrackView() const { return mTrackView; }

    // A new row geometry for the iterator's row, at its area's origin; the caller owns it.
    std::unique_ptr<TreeRowGeometry> GetEntryGeometry(const HierarchyGeometry::iterator& inIterator) const;
    // The highlight of the entry's first visible row; empty when none holds it.
    ryncore::geom::FloatRect GetHighlightRect(const HierarchyEntryBase* inEntry) const;
    // The highlight of the iterator's row.
    ryncore::geom::FloatRect GetHighlightRect(const HierarchyGeometry::iterator& inIterator) const;
    // The highlight of the entry's row placed at (0, inY), without looking it up.
    ryncore::geom::FloatRect GetHighlightRect(const HierarchyEntryBase* inEntry, float inY) const;
    // Where a forward search for the row under inPoint may start: the cached row with the
    // greatest top strictly above inPoint's y, else the cached row with the smallest top;
    // the first row while the cache is invalid or empty.
    HierarchyGeometry::iterator FindEntryInCache(const ryncore::geom::FloatPoint& inPoint) const;
    // Invalidates the label of the entry's first visible row; nothing for an invisible one.
    void UpdateNodeArea(const HierarchyEntryBase* inEntry);
    // Removes the entry (not the root) from its parent. The focus item and the drag feedback
    // item are forgotten when they are the entry or lie below it; callers follow with
    // ResizeHierarchy.
    void RemoveEntry(HierarchyEntryBase* inEntry);

    // Selection entry points; the subclass's selection manager holds the selection.
    //
    // Selects the entry as the subclass decides; inToggle asks for a command-click.
    void SelectEntry(HierarchyEntryBase* inEntry, bool inToggle);
    // Clears the focus item, then deselects everything.
    void DeselectAll();
    // Flips each listed entry; the focus item is cleared when it ends unselected.
    void ToggleEntrySelectionState(HierarchyEntryVector& ioEntries);
    // Keyboard moves of the selection to the next or previous row.
    void SelectNext();
    void SelectPrevious();

    HierarchyEntryBase* GetFocusItem() const { return mFocusItem; }
    // Changes whenever entries of the control may have been freed (a rebuild, a removal, a
    // cleared root, an entry whose expansion or collapse let go of its children): whoever
    // keeps entries or rows across a call that may reach a listener compares it before
    // using them again.
    std::uint32_t GetEntriesGeneration() const { return mEntriesGeneration; }

    // The control's font, made on first use (none while the view has no draw supplier).
    rynui::pictor::FontP GetFont() const;
    // Shares inFont's implementation from now on.
    void SetFont(rynui::pictor::FontP& inFont);
    bool HasCustomTextColor() const { return mHasCustomTextColor; }
    bool HasCustomSelectionColor() const { return mHasCustomSelectionColor; }
    // Copy out the stored colour, set or not.
    void GetCustomTextColor(rynui::pictor::ColorRGBA& outColor) const { outColor = mCustomTextColor; }
    void GetCustomSelectionColor(rynui::pictor::ColorRGBA& outColor) const { outColor = mCustomSelectionColor; }

    // A separator line under every row.
    void SetWantsLine(bool inWantsLine) { mWantsLine = inWantsLine; }
    // Tree lists show their selection dimmed while another manager is active.
    void SetShowIfInactiveSelMgr(bool inShow) { mShowIfInactiveSelMgr = inShow; }
    bool GetShowIfInactiveSelMgr() const { return mShowIfInactiveSelMgr; }
    // The list-box shadow around the view.
    void SetDrawShadowBox(bool inDraw) { mDrawShadowBox = inDraw; }
    bool GetDrawShadowBox() const { return mDrawShadowBox; }
    // At most one entry is selected by mouse and keys.
    void SetIsSingleSelect(bool inSingle) { mSingleSelect = inSingle; }
    bool GetIsSingleSelect() const { return mSingleSelect; }
    // A drag that starts on an entry may leave the control.
    bool AllowsDragOut() const { return mAllowsDragOut; }
    // A one-pixel border around the view.
    void SetDrawBorder(bool inDraw) { mDrawBorder = inDraw; }
    // 12.0 units of room below the last row, for drops at the end.
    void SetWantsDropFudge(bool inWants) { mWantsDropFudge = inWants; }
    bool GetWantsDropFudge() const { return mWantsDropFudge; }

    // Drop feedback for a drag over the control: the entry under it (null: none) and whether
    // the view as a whole is the target. Invalidates the visible area.
    void SetDragFeedback(HierarchyEntryBase* inEntry, bool inOnView);
    // How the feedback is drawn; invalidates nothing.
    void SetDragFeedbackType(EDragFeedbackType inType) { mDragFeedbackType = inType; }
    // A drag out of the control that began at inPoint.
    void StartDragOut(const ryncore::geom::FloatPoint& inPoint);
    // Shows, moves or (with an empty rectangle) hides the drag-select marquee.
    void SetMarqueeRect(const ryncore::geom::FloatRect& inRect);

    // The sort predicate for columns without their own.
    void SetDefaultCompareFxn(CompareFxnPtr inFunction) { mDefaultCompareFxn = inFunction; }
    CompareFxnPtr GetDefaultCompareFxn() const { return mDefaultCompareFxn; }

protected:
    // The subclass makes the entries and sets the root entry (SetRootEntry).
    virtual void DoBuildHierarchy() = 0;
    // The geometry of the rows; the caller owns it. By default a TreeGeometry with the
    // indent, the hide-root flag and rows 19.0 high.
    virtual std::unique_ptr<HierarchyGeometry> CreateGeometry();
    // The factory of the rows' geometries; the caller owns it.
    virtual std::unique_ptr<TreeRowGeometryFactory> CreateRowGeometryFactory() = 0;
    // Deselects every entry.
    virtual void DoDeselectAll() = 0;
    // Selects one entry (see SelectEntry); the subclass also makes it the focus item.
    virtual void DoSelectEntry(HierarchyEntryBase* inEntry, bool inToggle) = 0;
    // Flips the selection of each listed entry, once per occurrence.
    virtual void DoToggleEntrySelectionState(HierarchyEntryVector& ioEntries) = 0;
    // The twisties of expanded and collapsed entries; null draws none.
    virtual boost::intrusive_ptr<rynui::pictor::ImageInterface> GetExpandedTwisty() const;
    virtual boost::intrusive_ptr<rynui::pictor::ImageInterface> GetUnExpandedTwisty() const;
    // The attribute whose cell text type-to-find matches; 0 by default.
    virtual std::uint32_t GetTypeAheadID() const;
    // Drop feedback of a row, and of the view as a whole, as the drag feedback type says:
    // a rounded target rectangle, or an insertion marker; other types draw nothing.
    virtual void DoDrawItemDropFeedback(rynui::pictor::Pictor& ioPictor, const TreeRowGeometry& inRow) const;
    virtual void DoDrawViewDropFeedback(rynui::pictor::Pictor& ioPictor) const;
    // The tracker for a drag over the view; none by default, so drops are refused.
    virtual std::unique_ptr<trackview::Tracker> DoServeDropTracker(const ryncore::geom::FloatPoint& inPoint,
        bool inHover, trackview::TrackerDragAndDropInterface* inDrag);
    // Starts a drag out; does nothing by default.
    virtual void DoStartDragOut(const ryncore::geom::FloatPoint& inPoint);
    // Opens the selected entries; false (not handled) by default.
    virtual bool DoProcessOnOpenSelected();

    // Whether the root entry gets no row.
    bool HidesRoot() const { return mHideRoot; }
    // Holds inRoot as the root entry (one reference); for DoBuildHierarchy. A new root
    // forgets everything the control pointed at in the old tree.
    void SetRootEntry(const HierarchyEntryPtr& inRoot);
    // Both mark the row cache as stale.
    void DirtyNodeCache() { mRowCacheValid = false; }
    void InvalidateNodeCache() { mRowCacheValid = false; }
    // Drops the root's children (the root stays) and the focus item.
    void ClearRootEntry();
    // Back to no root and no geometry (the factory stays); BuildHierarchy must follow.
    void ResetGeometry();
    // Scrolls vertically so that the entry's highlight shows.
    void RevealIfNotVisible(const HierarchyEntryBase* inEntry) const;
    // DoProcessOnOpenSelected.
    bool ProcessOnOpenSelected();
    // Type-to-find: selects the first visible row whose text starts with inText.
    bool TypedownClosestMatch(const ryncore::UTF16String& inText);

    // Schedules a repaint of inDataRect through the platform view.
    void InvalidateDataRect(const ryncore::geom::FloatRect& inDataRect) const;

private:
    // Walks the visible rows, the end asked anew at each step, handing each iterator to
    // inVisit; a true answer stops the walk.
    template <class Visit>
    void ForEachVisibleRow(Visit inVisit) const;
    // Expands or collapses each selected visible entry that inWants picks; stops once the
    // control was rebuilt meanwhile.
    template <class Wants, class Change>
    bool ChangeSelectedRows(Wants inWants, Change inChange);
    // The first visible row of the entry, or end ().
    HierarchyGeometry::iterator FindVisibleRow(const HierarchyEntryBase* inEntry) const;
    // Whether an entry the control points at is one of those that went, or are going; it
    // may be asked about a freed entry, so it must answer by address.
    using EntryGoneTest = std::function<bool(const HierarchyEntryBase* inEntry)>;
    // Forgets every pointer into entries that a change freed, or is about to free: the row
    // cache always, the focus and drag feedback items when inGone names them, and trackers
    // that hold entries see GetEntriesGeneration change.
    void ForgetEntries(const EntryGoneTest& inGone);
    // Sets the entry's state, which may free entries below it (a dynamic entry drops its
    // children as it collapses and may make them anew as it expands).
    void ChangeNodeState(HierarchyEntryBase* inEntry, ENodeState inState);
    // Scrolls vertically so that inRect's rows show; its x and width are not looked at.
    void RevealRowVertically(ryncore::geom::FloatRect inRect) const;

    // Drawing, layer by layer (TreeControlDrawing.cpp).
    //
    // The rows from the cached one at inDataRect's top down to the first reaching below it,
    // refilling the row cache; a start far above is replaced by the row found by position,
    // so the cache holds the rows drawn and few more. False when there is no factory, and
    // so nothing more to draw.
    bool DrawRows(const ryncore::geom::FloatRect& inDataRect, const ryncore::geom::FloatRect& inVisible,
        rynui::pictor::Pictor& ioPictor) const;
    // One row in inRowArea (widened to the view), clipped to it; nothing without a row geometry.
    void DrawRow(const HierarchyGeometry::iterator& inRow, const ryncore::geom::FloatRect& inRowArea,
        const ryncore::geom::FloatRect& inDataRect, const rynui::pictor::PenP& inSeparator,
        rynui::pictor::Pictor& ioPictor) const;
    // The twisty, the focus marquee and the drop feedback of a drawn row.
    void DrawRowMarks(const TreeRowGeometry& inRow, rynui::pictor::Pictor& ioPictor) const;
    // The shadow, the border, the drag-select marquee and the view's drop feedback.
    void DrawViewMarks(const ryncore::geom::FloatRect& inVisible, rynui::pictor::Pictor& ioPictor) const;
    // The named twisty image of the library's resources, or null.
    boost::intrusive_ptr<rynui::pictor::ImageInterface> GetTwisty(const char* inName) const;

    // Keys and type-to-find (TreeControlKeys.cpp).
    //
    // A key-down, by its Win32 virtual-key code (negative: extended).
    bool KeyDown(std::int16_t inCode);
    // Adds the typed characters to the type-ahead text and searches with it.
    bool TypeCharacters(const rynui::ui::KeyboardEvent& inEvent);
    // Searches with the type-ahead text, then gives the typist another 0.95 seconds.
    bool SearchTypeAheadText();
    void StopTypeAheadTimer();
    void RestartTypeAheadTimer();
    // Collects the visible selected entries, redrawing their labels, and finds the row a
    // keyboard move starts from.
    struct KeyMoveAnchor;
    KeyMoveAnchor FindKeyMoveAnchor(HierarchyEntryVector& outSelected);
    // The end of a keyboard move to inTarget: the listed entries and the target flip, so
    // that only the target stays selected; with inMoved the focus follows it and inOldFocus
    // is redrawn. inTargetLabel is revealed and redrawn across the view, first aligned to a
    // row height when inAlignToRow. A rebuild of the control during the flip leaves out all
    // but SelectionChanged.
    void FinishKeyMove(HierarchyEntryVector& ioToggled, HierarchyEntryBase* inTarget,
        ryncore::geom::FloatRect inTargetLabel, bool inMoved, const ryncore::geom::FloatRect& inOldFocus,
        bool inAlignToRow);

    HierarchyEntryPtr mRootEntry;
    bool mHideRoot;
    std::uint16_t mIndent;
    rynui::pictor::ColorRGBA mBackgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
    bool mHasBackgroundColor = false;
    trackview::TrackView* mTrackView;
    std::unique_ptr<HierarchyGeometry> mGeometry;
    std::unique_ptr<TreeRowGeometryFactory> mFactory;
    HierarchyEntryBase* mFocusItem = nullptr;
    bool mSingleSelect;
    bool mAllowsDragOut;
    bool mWantsLine = true;
    bool mDrawShadowBox = true;
    mutable bool mRowCacheValid = false;
    mutable RowCache mRowCache;
    std::uint32_t mEntriesGeneration = 0;
    mutable rynui::pictor::FontP mFont;
    ryncore::geom::FloatRect mMarqueeRect;
    bool mDrawBorder = false;
    CompareFxnPtr mDefaultCompareFxn;
    bool mShowIfInactiveSelMgr = false;
    bool mSizedOnce = false;
    std::uint32_t mTypeAheadTimerId = 0;
    bool mTypeAheadTimerRunning = false;
    ryncore::UTF16String mTypeAheadText;
    EDragFeedbackType mDragFeedbackType = kDropOnTarget;
    HierarchyEntryBase* mDragFeedbackItem = nullptr;
    bool mDragFeedbackOnView = false;
    bool mWantsDropFudge = true;
    bool mHasCustomTextColor = false;
    rynui::pictor::ColorRGBA mCustomTextColor{0.0f, 0.0f, 0.0f, 1.0f};
    bool mHasCustomSelectionColor = false;
    rynui::pictor::ColorRGBA mCustomSelectionColor{0.0f, 0.0f, 0.0f, 1.0f};
};

} // namespace zyl::hierarchyview
