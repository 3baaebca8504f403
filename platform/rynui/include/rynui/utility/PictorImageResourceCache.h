#pragma once

#include "rynui/Export.h"
#include "rynui/pictor/ImageInterface.h"

#include "ryncore/utility/UTFString.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

namespace rynui::pictor {
class SupplierInterface;
}

namespace rynui::utility {

class ResourceManager;

// The formats of images stored as resources.
enum ImageFileType : std::int32_t
{
    // A PNG image, stored as a resource of type "PNG".
    kImageFilePNG = 1
};

// Keeps the images read from resources, so that each is decoded once. A new cache holds
// none. Owned by whoever made it.
class RYNUI_API PictorImageResourceCache
{
public:
    PictorImageResourceCache();
    virtual ~PictorImageResourceCache();

    PictorImageResourceCache(const PictorImageResourceCache&) = delete;
    PictorImageResourceCache& operator=(const PictorImageResourceCache&) = delete;

    // The image stored under inName (matched without regard to case) in inManager's
    // resources, for drawing on inSupplier's surface; the same image for every later call
    // with that manager and name. Null, and nothing kept, when the manager or the supplier
    // is null, the type is unknown, there is no such resource or it does not hold an image
    // of that type.
    boost::intrusive_ptr<pictor::ImageInterface> GetImage(const ResourceManager* inManager,
        const pictor::SupplierInterface* inSupplier, const ryncore::UTF8String& inName,
        ImageFileType inType) const;

private:
    using Key = std::tuple<const ResourceManager*, std::string, std::int32_t>;
    mutable std::map<Key, boost::intrusive_ptr<pictor::ImageInterface>> mImages;
};

} // namespace rynui::utility
