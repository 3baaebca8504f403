#pragma once

#include "ryncore/utility/RefCountedObject.h"

#include <cstdint>
#include <string>

namespace rynui::pictor {

// An image that the drawing surfaces can draw: icons, twisties, pictures from the image
// cache. Counted, and always shared through boost::intrusive_ptr.
class ImageInterface : public ryncore::utility::RefCountedObject
{
public:
    ~ImageInterface() override = default;

    // The size in pixels; 0 for an image that does not know it.
    virtual std::int32_t GetWidth() const { return 0; }
    virtual std::int32_t GetHeight() const { return 0; }
    // The image as a PNG file, which pictures embed; empty for an image that has none.
    virtual std::string GetPNGData() const { return {}; }
    // How a recording surface writes the image in its drawing calls.
    virtual std::string Describe() const
    {
        return "image(" + std::to_string(GetWidth()) + "x" + std::to_string(GetHeight()) + ")";
    }

protected:
    ImageInterface() = default;
};

} // namespace rynui::pictor
