#pragma once

#include "ryncore/utility/RefCountedObject.h"

#include <cstdint>

namespace rynui::pictor {

// An image that the drawing surfaces can draw: icons, twisties, pictures from the image
// cache. Counted, and always shared through boost::intrusive_ptr.
class ImageInterface : public ryncore::utility::RefCountedObject
{
public:
    ~ImageInterface() override = default;

    // The size of the image, in whole pixels.
    virtual std::int32_t GetWidth() const = 0;
    virtual std::int32_t GetHeight() const = 0;

protected:
    ImageInterface() = default;
};

} // namespace rynui::pictor
