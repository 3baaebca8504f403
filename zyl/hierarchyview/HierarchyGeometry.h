#pragma once

#include "zyl/Export.h"
#include "zyl/hierarchyview/HierarchyEntryBase.h"

#include "ryncore/geom/PointT.h"
#include "ryncore/geom/RectT.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <vector>

namespace zyl::hierarchyview {

class TreeControlBase;

// The layout of a tree control's rows: which entries are rows, in which order, where each
// row starts and how big it is. Rows are the control's root, then, depth first in child
// order, the children of every expanded entry (the deep walk takes collapsed ones too).
// Made by the control's CreateGeometry and owned by the control; it holds no reference to
// any entry.
class ZYL_API HierarchyGeometry
{
public:
    // The cursor of an iterator: the row it stands on and that row's top-left (the cookie).
    struct TraverseEntry
    {
        const HierarchyGeometry* geometry = nullptr;
        // Null at the end position.
        HierarchyEntryBase* entry = nullptr;
        // The walk descends into collapsed entries too.
        bool deep = false;
        // x: the row's indent; y: the total height of the rows before it.
        ryncore::geom::FloatPoint cookie;
        // Where entry stands among its parent's children, trusted only while that parent's
        // child list keeps positionStamp; it spares stepping a search of the list.
        HierarchyEntryList::const_iterator position;
        const HierarchyEntryBase* positionOwner = nullptr;
        std::uint32_t positionStamp = 0;
        // The cookie's y before rounding to a float, so that a long walk does not drift from
        // the rows' true tops; trusted while it rounds to the cookie's y.
        double top = 0.0;
    };

    // Walks the rows, carrying each row's origin. Valid only while the entries it passes
    // stay in the hierarchy; a rebuild or a removal invalidates it. Stepping on from the end
    // position stays there. Two iterators are equal when they stand on the same entry,
    // whatever their walk and cookie.
    class ZYL_API iterator
    {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = HierarchyEntryBase*;
        using difference_type = std::ptrdiff_t;
        using pointer = HierarchyEntryBase**;
        // A copy, so that the reverse adaptor never hands out a reference into a dead cursor.
        using reference = HierarchyEntryBase*;

        // The end position of no geometry.
        iterator();
        explicit iterator(const TraverseEntry& inCursor);
        iterator(const iterator& inOther);
        iterator& operator=(const iterator& inOther);
        ~iterator();

        // The entry of the row; null at the end.
        HierarchyEntryBase*& operator*() const { return mCursor->entry; }
        // The next row.
        iterator& operator++();
        iterator operator++(int);
        // The row before; from the first row the end position, from the end the last row.
        iterator& operator--();
        iterator operator--(int);

        bool operator==(const iterator& inOther) const { return mCursor->entry == inOther.mCursor->entry; }
        bool operator!=(const iterator& inOther) const { return !(*this == inOther); }

        const TraverseEntry& GetCursor() const { return *mCursor; }

    private:
        friend class HierarchyGeometry;

        std::unique_ptr<TraverseEntry> mCursor;
    };

    using reverse_iterator = std::reverse_iterator<iterator>;

    // inControl is asked for the root entry; inIndent is the horizontal offset per level.
    HierarchyGeometry(TreeControlBase* inControl, float inIndent);
    HierarchyGeometry(const HierarchyGeometry&) = delete;
    HierarchyGeometry& operator=(const HierarchyGeometry&) = delete;
    virtual ~HierarchyGeometry();

    // The depth of the entry: the control's root is 1, its children 2, whatever lies above
    // the root.
    virtual std::uint16_t EntryLevel(const HierarchyEntryBase* inEntry) const;
    // The size of the entry's row.
    virtual ryncore::geom::FloatPoint EntryWidthHeight(const HierarchyEntryBase* inEntry) const = 0;
    // The shallow walk: from the root's row, at (0, 0), to the end position.
    virtual iterator begin() const;
    virtual iterator end() const;
    // The deep walk, over collapsed entries' children too.
    virtual iterator beginDeep() const;
    virtual iterator endDeep() const;
    // The shallow walk backwards, from the last row.
    virtual reverse_iterator rbegin() const;
    virtual reverse_iterator rend() const;
    // The height every row has but the control's root (whose own size is asked), so that a
    // row is found from its number and a y from its row without a walk; 0 when rows may
    // differ. A subclass whose rows differ in height answers 0.
    virtual float UniformRowHeight() const;

    // The rectangle of the iterator's row: its cookie and its entry's size.
    ryncore::geom::FloatRect GetRowRect(const iterator& inIterator) const;
    ryncore::geom::FloatRect EntryArea(const iterator& inIterator) const;
    ryncore::geom::FloatPoint GetTraverseCookie(const iterator& inIterator) const;
    // The first row of positive height whose bottom is at or below inPoint's y (x is not
    // looked at), else end ().
    iterator FindEntry(const ryncore::geom::FloatPoint& inPoint) const;
    // The union of all rows of the shallow walk.
    ryncore::geom::FloatRect Area() const;
    // The last row of the shallow walk, else end ().
    iterator LastRow() const;
    // The row of inEntry in the shallow walk, else end (): an entry below a collapsed one,
    // or not in the tree, has none. Without direct location it is walked for.
    iterator FindRowOf(const HierarchyEntryBase* inEntry) const;
    // Whether rows are found by position without a walk (FindEntry and LastRow cost the
    // depth of the tree times the breadth of its lists, whatever its size).
    bool LocatesRowsDirectly() const;

    TreeControlBase* GetControl() const { return mControl; }
    float GetIndent() const { return mIndent; }

private:
    friend class iterator;

    iterator Start(bool inDeep) const;
    iterator Finish(bool inDeep) const;
    void NextEntry(TraverseEntry& ioCursor, bool inSkipChildren) const;
    void PreviousEntry(TraverseEntry& ioCursor) const;
    // The row numbered inRow in the shallow walk (the root is 0), from the rows' counts;
    // false when the counts do not agree with the tree.
    bool Locate(std::uint32_t inRow, TraverseEntry& outCursor) const;
    // What climbing from an entry to the root tells of its row.
    enum class ERowNumber
    {
        kShown,
        kNotShown,
        kUnknown
    };
    // The row number of inEntry from the counts of the entries before it.
    ERowNumber RowNumberOf(const HierarchyEntryBase& inEntry, std::uint32_t& outRow) const;
    // The top of the row numbered inRow when rows are located directly.
    double RowTop(std::uint32_t inRow) const;
    iterator LastRowByWalk(bool inDeep) const;
    // Remembers inPosition, in the cursor and in the entry there, as that entry's place
    // among inOwner's children.
    static void Remember(TraverseEntry& ioCursor, HierarchyEntryList::const_iterator inPosition,
        const HierarchyEntryBase* inOwner);
    // The place of inEntry among its parent's children: one remembered while the list is
    // unchanged, else found by a search.
    static HierarchyEntryList::const_iterator PositionOf(const TraverseEntry& inCursor, const HierarchyEntryBase& inEntry);
    // The entry whose children end the walk: the control's root.
    const HierarchyEntryBase* WalkTop() const;

    // Every few children of a long child list, with the shown rows before each, so that
    // finding a row among many children takes a search, not a scan.
    struct RowSample
    {
        HierarchyEntryList::const_iterator position;
        std::uint32_t rowsBefore;
    };
    struct RowSamples
    {
        std::uint32_t stamp = 0;
        std::vector<RowSample> samples;
    };
    // The child of inParent whose subtree holds the row ioRest rows below inParent's first
    // child; ioRest becomes the row's place in that subtree. end () when there is none.
    HierarchyEntryList::const_iterator ChildHolding(const HierarchyEntryBase& inParent, std::uint32_t& ioRest) const;

    TreeControlBase* mControl;
    float mIndent;
    // Kept for the child lists searched, while the lists and every row count stay as they were.
    mutable std::unordered_map<const HierarchyEntryBase*, RowSamples> mRowSamples;
    mutable std::uint32_t mRowSamplesGeneration = 0;
};

} // namespace zyl::hierarchyview
