#pragma once

#include "zyl/Export.h"

#include <cstdint>

namespace zyl::trackview {

// Announces one step of a tracker driven by a button press, through the track view's tracker
// broadcaster. Travels by value.
class ZYL_API TrackerChangeMessage
{
public:
    enum eCurrTrackState : std::int32_t
    {
        kBeginTracking = 0,
        kContinueTracking = 1,
        kEndTracking = 2
    };

    explicit TrackerChangeMessage(const eCurrTrackState& inState) : mState(inState) {}
    TrackerChangeMessage(const TrackerChangeMessage&) = default;
    TrackerChangeMessage& operator=(const TrackerChangeMessage&) = default;
    virtual ~TrackerChangeMessage() = default;

    // Which step the message announces.
    eCurrTrackState GetTrackState() const { return mState; }

private:
    eCurrTrackState mState;
};

} // namespace zyl::trackview
