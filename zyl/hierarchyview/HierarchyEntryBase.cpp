#include "zyl/hierarchyview/HierarchyEntryBase.h"

#include "ryncore/debug/Contract.h"

#include <algorithm>
#include <atomic>

namespace zyl::hierarchyview {

namespace {

std::uint32_t NextChildListStamp()
{
    static std::atomic<std::uint32_t> sLastStamp{0};
    return ++sLastStamp;
}

std::atomic<std::uint32_t> sShownRowsGeneration{0};

} // namespace

HierarchyEntryBase::HierarchyEntryBase(const ENodeState& inState, HierarchyEntryBase* inParent)
    : mState(inState), mParent(inParent), mChildListStamp(NextChildListStamp())
{
}

HierarchyEntryBase::HierarchyEntryBase(const ENodeState& inState, HierarchyEntryBase* inParent,
    const HierarchyEntryList& inChildren)
    : mState(inState), mParent(inParent), mChildren(inChildren), mChildListStamp(NextChildListStamp())
{
    for (const HierarchyEntryPtr& child : mChildren)
        mChildRows += child->GetShownRowCount();
}

HierarchyEntryBase::~HierarchyEntryBase()
{
    // Children held elsewhere outlive this entry; their parent pointers must not dangle.
    for (const HierarchyEntryPtr& child : mChildren)
    {
        if (child->mParent == this)
            child->mParent = nullptr;
    }
}

ENodeState HierarchyEntryBase::GetNodeState() const
{
    return mState;
}

void HierarchyEntryBase::SetNodeState(ENodeState inState)
{
    const bool wasShowing = mState != kCollapsed;
    mState = inState;
    const bool showing = mState != kCollapsed;
    if (wasShowing != showing && mChildRows != 0 && mParent != nullptr)
        mParent->AddToChildRows(showing ? mChildRows : 0u - mChildRows);
}

void HierarchyEntryBase::HasMarquee(bool inMarquee)
{
    mMarquee = inMarquee;
}

rynui::pictor::FontP HierarchyEntryBase::GetNodeFont(rynui::pictor::Pictor* /*inPictor*/)
{
    return rynui::pictor::FontP();
}

void HierarchyEntryBase::AddChild(const HierarchyEntryPtr& inChild, bool inResort)
{
    // A null child would break every walk of the tree; an entry holding itself would
    // never be freed and would make every walk endless.
    RYN_REQUIRE(inChild != nullptr);
    RYN_REQUIRE(inChild.get() != this);
    ChildListChanged();
    AddToChildRows(inChild->GetShownRowCount());
    if (!HasSortAxis())
    {
        mChildren.push_back(inChild);
        return;
    }
    mChildren.push_front(inChild);
    if (inResort)
        ResortChildren();
}

void HierarchyEntryBase::RemoveChild(const HierarchyEntryBase* inChild)
{
    const auto found = std::find_if(mChildren.begin(), mChildren.end(),
        [inChild](const HierarchyEntryPtr& inEach) { return inEach.get() == inChild; });
    if (found == mChildren.end())
        return;
    // Unlink first: the child's destructor may look at this list.
    const HierarchyEntryPtr released = *found;
    mChildren.erase(found);
    ChildListChanged();
    AddToChildRows(0u - released->GetShownRowCount());
}

void HierarchyEntryBase::RemoveAllChildren()
{
    // Unlink first, so that the children's destructors see an empty list.
    HierarchyEntryList released;
    released.swap(mChildren);
    ChildListChanged();
    AddToChildRows(0u - mChildRows);
}

void HierarchyEntryBase::ChildListChanged()
{
    mChildListStamp = NextChildListStamp();
}

std::uint32_t HierarchyEntryBase::GetShownRowsGeneration()
{
    return sShownRowsGeneration.load(std::memory_order_relaxed);
}

void HierarchyEntryBase::AddToChildRows(std::uint32_t inDelta)
{
    if (inDelta != 0)
        sShownRowsGeneration.fetch_add(1, std::memory_order_relaxed);
    for (HierarchyEntryBase* entry = this; entry != nullptr && inDelta != 0; entry = entry->mParent)
    {
        entry->mChildRows += inDelta;
        // A collapsed entry's own count does not change, nor do those above it.
        if (entry->mState == kCollapsed)
            break;
    }
}

} // namespace zyl::hierarchyview
