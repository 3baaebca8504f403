#pragma once

#include "ryncore/utility/RefCountedObject.h"

namespace rynui::pictor {

// An image that the drawing surfaces can draw: icons, twisties, pictures from the image
// cache. Counted, and always shared through boost::intrusive_ptr.
class ImageInterface : public ryncore::utility::RefCountedObject
{
public:
    ~ImageInterface() override = default;

protected:
    ImageInterface() = default;
};

} // namespace rynui::pictor
