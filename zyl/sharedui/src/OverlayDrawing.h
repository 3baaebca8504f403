#pragma once

// What the framework's overlays share for drawing.

#include "zyl/trackview/PlatformView.h"
#include "zyl/trackview/TrackView.h"

#include "rynui/pictor/SupplierInterface.h"

namespace zyl::sharedui::detail {

// The drawing-resource supplier of the view's surface, or null while it has none. The
// platform view hands it out read-only, though making resources changes no state of it
// that the view relies on.
inline rynui::pictor::SupplierInterface* DrawSupplierOf(const trackview::TrackView* inView)
{
    if (inView == nullptr)
        return nullptr;
    return const_cast<rynui::pictor::SupplierInterface*>(inView->GetPlatformView().GetDrawSupplier());
}

} // namespace zyl::sharedui::detail
