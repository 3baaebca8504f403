#pragma once

#include "zyl/Export.h"

#include "rynui/controls/UI_ScrollView.h"

#include "ryncore/utility/Flags.h"

#include <boost/intrusive_ptr.hpp>

namespace zyl::trackview {

class RYNPlatformView;

// The scroll view around a platform view: it owns the scroll bars and, whenever the user
// moves one of them, has the platform view tell its data-position callbacks.
class ZYL_API PlatformScrollView : public rynui::controls::UI_ScrollView
{
public:
    // inView becomes the content view; both nodes have the id "PlatformScrollView".
    PlatformScrollView(ryncore::utility::OptionFlags inOptions, const boost::intrusive_ptr<RYNPlatformView>& inView);
    ~PlatformScrollView() override;

    // Advancing the keyboard focus into the scroll view focuses the scroll view itself.
    void UI_GainKeyboardFocusFromAdvance() override;
};

} // namespace zyl::trackview
