#include "rynui/utility/PictorImageResourceCache.h"
#include "rynui/utility/ResourceManager.h"

namespace rynui::utility {

ResourceManager::~ResourceManager() = default;

OS_ResourceManager::OS_ResourceManager(HINSTANCE inModule) : mModule(inModule) {}

OS_ResourceManager::~OS_ResourceManager() = default;

PictorImageResourceCache::PictorImageResourceCache() = default;

PictorImageResourceCache::~PictorImageResourceCache() = default;

} // namespace rynui::utility
