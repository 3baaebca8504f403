#include "zyl/utility/ResourceAccess.h"

#include "zyl/utility/LibraryModule.h"

#include "rynui/utility/PictorImageResourceCache.h"
#include "rynui/utility/ResourceManager.h"

namespace zyl::utility {

namespace {

// Plain pointers, which stay valid after every static destructor has run, so that a call
// during unloading finds null instead of a destroyed object. Owned by gLibraryResources.
HINSTANCE gLibraryModule = nullptr;
rynui::utility::ResourceManager* gResourceManager = nullptr;
rynui::utility::PictorImageResourceCache* gImageCache = nullptr;
bool gUnloading = false;

// Makes the image cache as the library loads; deletes it and the resource manager as the
// process ends.
struct LibraryResources
{
    LibraryResources() { GetPictorImageCache(); }
    ~LibraryResources()
    {
        gUnloading = true;
        delete gResourceManager;
        gResourceManager = nullptr;
        delete gImageCache;
        gImageCache = nullptr;
    }
} gLibraryResources;

} // namespace

HINSTANCE GetLibraryModule()
{
    return gLibraryModule;
}

void RecordLibraryModule(HINSTANCE inModule)
{
    gLibraryModule = inModule;
}

// Without a recorded module a manager would serve the program's resources in place of the
// library's, so none is made.
const rynui::utility::ResourceManager* GetResourceManager()
{
    if (gResourceManager == nullptr && !gUnloading && gLibraryModule != nullptr)
        gResourceManager = new rynui::utility::OS_ResourceManager(gLibraryModule);
    return gResourceManager;
}

const rynui::utility::PictorImageResourceCache* GetPictorImageCache()
{
    if (gImageCache == nullptr && !gUnloading)
        gImageCache = new rynui::utility::PictorImageResourceCache;
    return gImageCache;
}

} // namespace zyl::utility
