#pragma once

#include "zyl/Export.h"

#include "ryncore/utility/RefCountedObject.h"
#include "ryncore/utility/UTFString.h"
#include "rynui/pictor/DrawingHandles.h"
#include "rynui/pictor/ImageInterface.h"

#include <boost/function.hpp>
#include <boost/intrusive_ptr.hpp>
#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <list>

namespace rynui::pictor {
class Pictor;
}

namespace zyl::selection {
class Manager;
class Node;
} // namespace zyl::selection

namespace zyl::hierarchyview {

// Whether an entry shows its children. Any value other than kCollapsed counts as expanded.
enum ENodeState : std::int32_t
{
    kCollapsed = 0,
    kExpanded = 1
};

class HierarchyEntryBase;

// A counted reference to an entry; the child lists and the controls' roots hold these.
using HierarchyEntryPtr = boost::intrusive_ptr<HierarchyEntryBase>;
// The children of an entry, in display order.
using HierarchyEntryList = std::list<HierarchyEntryPtr>;

// The orders-before test of a sort: true when lhs goes before rhs for the attribute.
using CompareFxn =
    boost::function<bool(std::uint32_t inAttribute, const HierarchyEntryBase* inLhs,
        const HierarchyEntryBase* inRhs)>;
// Compare functions are shared by the entries of a tree and by their control.
using CompareFxnPtr = boost::shared_ptr<CompareFxn>;

// A row of a tree, tree list or multi-column list: a counted node with an expansion state,
// a parent and an ordered list of children, which the controls ask for text, icon, font and
// selection state. The parent owns its children through its list; the parent pointer of a
// child owns nothing. The host derives its own entries (usually from HierarchyEntry).
class ZYL_API HierarchyEntryBase : public ryncore::utility::RefCountedObject
{
public:
    // An entry with the state and parent given (the parent is recorded, not told), no
    // children and no marquee.
    HierarchyEntryBase(const ENodeState& inState, HierarchyEntryBase* inParent);
    // The same with a copy of inChildren as its children; their parent pointers are left
    // as they are.
    HierarchyEntryBase(const ENodeState& inState, HierarchyEntryBase* inParent,
        const HierarchyEntryList& inChildren);
    HierarchyEntryBase(const HierarchyEntryBase&) = delete;
    HierarchyEntryBase& operator=(const HierarchyEntryBase&) = delete;

    // Releases the children. A child that someone else still holds forgets this entry as
    // its parent, so it never points at a dead one.
    ~HierarchyEntryBase() override;

    // The expansion state.
    virtual ENodeState GetNodeState() const;
    // Stores the expansion state; subclasses may build or drop children with it.
    virtual void SetNodeState(ENodeState inState);
    // Marks the entry as lying inside the drag-select marquee, or not.
    virtual void HasMarquee(bool inMarquee);
    // The icon of the entry's row; null for none.
    virtual boost::intrusive_ptr<rynui::pictor::ImageInterface> GetNodeIcon() = 0;
    // The font of the entry's row. The default, an empty handle, means the control's font.
    virtual rynui::pictor::FontP GetNodeFont(rynui::pictor::Pictor* inPictor);
    // Sorts the children, and their subtrees, by inAttribute with inFunction as the
    // orders-before test, and keeps that as the sort axis.
    virtual void SortChildren(const std::uint32_t& inAttribute, bool inAscending,
        CompareFxnPtr inFunction) = 0;
    // Sorts again by the kept axis, if there is one.
    virtual void ResortChildren() = 0;
    // Whether children are kept in a sorted order.
    virtual bool HasSortAxis() const = 0;
    // The entry's text in the column of inAttribute (0 is the tree label).
    virtual void GetCellText(const std::uint32_t& inAttribute, ryncore::UTF16String& outText) = 0;
    // Whether the entry is selected in inManager.
    virtual bool Selected(selection::Manager* inManager) const = 0;
    // Whether the user may expand the entry.
    virtual bool CanExpand() const = 0;
    // Whether the user may collapse the entry.
    virtual bool CanCollapse() const = 0;
    // The selection node that stands for the entry, or null when the entry itself is one
    // or it has none.
    virtual selection::Node* GetDataAsSelNode() const = 0;

    // The parent, or null for a root. Never owning.
    HierarchyEntryBase* GetParent() const { return mParent; }
    // Records a new parent; no child list changes.
    void SetParent(HierarchyEntryBase* inParent) { mParent = inParent; }
    // The children in display order.
    const HierarchyEntryList& GetChildren() const { return mChildren; }
    // Whether the entry lies inside the drag-select marquee.
    bool HasMarquee() const { return mMarquee; }
    // A value unique in the process that changes whenever the child list does, so that a
    // walk may trust a position in the list it remembered under the same value.
    std::uint32_t GetChildListStamp() const { return mChildListStamp; }
    // The rows the shallow walk gives this entry and its subtree: itself, and while its
    // stored state is expanded, its children's. Kept up to date by every state and child
    // list change, through each child's parent pointer, so that a row is found by its
    // number without a walk. It follows the state SetNodeState stored: a subclass whose
    // GetNodeState answers otherwise must leave the rows to walks (UniformRowHeight 0).
    std::uint32_t GetShownRowCount() const { return 1u + (mState != kCollapsed ? mChildRows : 0u); }
    // A value that changes whenever any entry's shown row count does, so that what was
    // worked out from the counts may be kept until then.
    static std::uint32_t GetShownRowsGeneration();

    // Takes a reference to inChild (not null, not this entry) and adds it: at the end when
    // there is no sort axis, else at the front, then sorted into place when inResort is
    // set. The child's parent pointer is not touched: a child is constructed with it.
    void AddChild(const HierarchyEntryPtr& inChild, bool inResort);

protected:
    // Drops the first child that is inChild (deleting it if that was its last reference);
    // nothing when none is. The child's parent pointer is left as it was.
    void RemoveChild(const HierarchyEntryBase* inChild);
    // Drops every child.
    void RemoveAllChildren();

private:
    // Reorders the child list when it sorts.
    friend class HierarchyEntry;
    // Removes entries from the trees it shows.
    friend class TreeControlBase;
    // Remembers where its walks found each entry.
    friend class HierarchyGeometry;

    void ChildListChanged();
    // Adds inDelta (modulo 2^32) to the rows of the children's subtrees, and passes the
    // change of this entry's own count up to its parent.
    void AddToChildRows(std::uint32_t inDelta);

    ENodeState mState;
    HierarchyEntryBase* mParent;
    bool mMarquee = false;
    HierarchyEntryList mChildren;
    std::uint32_t mChildListStamp;
    // The sum of the children's shown row counts, whatever this entry's state.
    std::uint32_t mChildRows = 0;
    // Where a walk last found this entry in its parent's list; trusted only while that list
    // keeps mPlaceStamp.
    mutable HierarchyEntryList::const_iterator mPlace;
    mutable std::uint32_t mPlaceStamp = 0;
};

} // namespace zyl::hierarchyview
