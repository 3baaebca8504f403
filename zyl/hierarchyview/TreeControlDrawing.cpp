#include "zyl/hierarchyview/TreeControlBase.h"

namespace zyl::hierarchyview {

void TreeControlBase::DoImageRect(const ryncore::geom::FloatRect& inDataRect, rynui::pictor::Pictor&) const
{
    if (inDataRect.IsEmpty())
        return;
    // A control built before its view could draw sizes itself on its first paint.
    if (!mSizedOnce)
        const_cast<TreeControlBase*>(this)->ResizeHierarchy();
}

void TreeControlBase::DoDrawItemDropFeedback(rynui::pictor::Pictor&, const TreeRowGeometry&) const {}

void TreeControlBase::DoDrawViewDropFeedback(rynui::pictor::Pictor&) const {}

boost::intrusive_ptr<rynui::pictor::ImageInterface> TreeControlBase::GetExpandedTwisty() const
{
    return nullptr;
}

boost::intrusive_ptr<rynui::pictor::ImageInterface> TreeControlBase::GetUnExpandedTwisty() const
{
    return nullptr;
}

} // namespace zyl::hierarchyview
