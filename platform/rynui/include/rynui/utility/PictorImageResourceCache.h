#pragma once

#include "rynui/Export.h"

namespace rynui::utility {

// Keeps the images read from resources, so that each is decoded once. A new cache holds
// none. Owned by whoever made it.
class RYNUI_API PictorImageResourceCache
{
public:
    PictorImageResourceCache();
    virtual ~PictorImageResourceCache();

    PictorImageResourceCache(const PictorImageResourceCache&) = delete;
    PictorImageResourceCache& operator=(const PictorImageResourceCache&) = delete;
};

} // namespace rynui::utility
