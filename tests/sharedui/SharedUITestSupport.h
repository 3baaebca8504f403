#pragma once

#include "trackview/TrackViewTestSupport.h"

#include "zyl/trackview/TrackerDragAndDropInterface.h"

#include "rynui/pictor/Pictor.h"
#include "rynui/pictor/RecordingSupplier.h"

#include <memory>
#include <string>
#include <vector>

namespace shareduitest {

using namespace trackviewtest;

// A test platform view with a recording drawing surface, which a test can take away.
class SurfaceView : public TestPlatformView
{
public:
    const rynui::pictor::SupplierInterface* GetDrawSupplier() const override
    {
        return mHasSurface ? &mSupplier : nullptr;
    }

    bool mHasSurface = true;

private:
    rynui::pictor::RecordingSupplier mSupplier;
};

// A surface view owning a fresh track view (centring off, scale range [0.1, 8]). The visible
// extent stays 100 by 100 data units whatever the scale.
struct SurfaceViewPair
{
    SurfaceViewPair()
    {
        auto track = std::make_unique<zyl::trackview::TrackView>(mView, false, 0.1f, 8.0f);
        mTrack = track.get();
        mView.SetTrackView(track);
    }

    // Installs the overlay in front; the track view owns it.
    template <class O>
    O* Install(std::unique_ptr<O> inOverlay)
    {
        O* overlay = inOverlay.get();
        std::unique_ptr<zyl::trackview::Overlay> owned = std::move(inOverlay);
        mTrack->InstallOverlay(owned, true);
        return overlay;
    }

    // The drawing calls of one paint of inDataRect.
    std::vector<std::string> Paint(const FloatRect& inDataRect) const
    {
        rynui::pictor::Pictor pictor;
        mTrack->ImageRect(inDataRect, pictor);
        return pictor.GetRecordedCalls();
    }

    SurfaceView mView;
    zyl::trackview::TrackView* mTrack;
};

// The interface of an operating-system drag passing over a view.
class PassingDrag : public zyl::trackview::TrackerDragAndDropInterface
{
public:
    rynui::ui::OS_ReceiveData* GetReceiveData() override { return nullptr; }
    void SetDropEffect(std::int32_t) override {}
};

} // namespace shareduitest
