#pragma once

#include "rynui/ui/UI_Container.h"

#include <boost/intrusive_ptr.hpp>

namespace rynui::sharedui {

// The about box, which also serves as the splash screen at start-up. It starts hidden.
// While shown, the library keeps it alive, so whoever showed it may drop its pointer;
// hiding it lets it go.
class RYNUI_API RYNAboutDlog : public ui::UI_Container
{
public:
    RYNAboutDlog();
    ~RYNAboutDlog() override;

private:
    void UI_DoShowChanged() override;
};

using RYNAboutDlogP = boost::intrusive_ptr<RYNAboutDlog>;

} // namespace rynui::sharedui
