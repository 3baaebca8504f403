#pragma once

#include "zyl/Export.h"

namespace rynui::utility {
class ResourceManager;
class PictorImageResourceCache;
} // namespace rynui::utility

// The framework's own resources (its images and UI-node layouts), kept apart from the
// host's: they come from the framework library's module, whatever the host's resource
// module is.
namespace zyl::utility {

// The manager of the framework's own resources, made on first use for the library's module
// and kept until the process ends; every call returns the same one. Null once the library
// is being unloaded.
ZYL_API const rynui::utility::ResourceManager* GetResourceManager();

// The cache of the framework's own images, made empty when the library loads and kept
// until the process ends; fetch images from it with GetResourceManager's manager. Null
// once the library is being unloaded.
ZYL_API const rynui::utility::PictorImageResourceCache* GetPictorImageCache();

} // namespace zyl::utility
