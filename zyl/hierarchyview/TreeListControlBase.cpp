#include "zyl/hierarchyview/TreeListControlBase.h"

#include "zyl/hierarchyview/TreeListGeometry.h"
#include "zyl/trackview/PlatformView.h"
#include "zyl/trackview/TrackView.h"

namespace zyl::hierarchyview {

TreeListControlBase::TreeListControlBase(trackview::TrackView* inView, bool inHideRoot, std::uint16_t inIndent,
    bool inSingleSelect, bool inAllowsDragOut)
    : TreeControlBase(inView, inHideRoot, inIndent, inSingleSelect, inAllowsDragOut)
{
}

TreeListControlBase::~TreeListControlBase() = default;

std::unique_ptr<HierarchyGeometry> TreeListControlBase::CreateGeometry()
{
    // The geometry ignores its indent argument; it gets the visible width, kept in range
    // so that the conversion is defined.
    const float width = GetTrackView() != nullptr ? GetTrackView()->GetPlatformView().DataSize().x : 0.0f;
    const unsigned short indent = width >= 0.0f && width < 65536.0f ? static_cast<unsigned short>(width) : 0;
    return std::make_unique<TreeListGeometry>(this, indent, HidesRoot());
}

} // namespace zyl::hierarchyview
