#pragma once

#include "rynui/Export.h"

#include <windows.h>

namespace rynui::utility {

// Where the UI library finds layouts, images and cursors. Abstract: a concrete manager
// says which module the resources come from. Owned by whoever made it.
class RYNUI_API ResourceManager
{
public:
    virtual ~ResourceManager() = 0;

    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;

protected:
    ResourceManager() = default;
};

// The resources compiled into one Windows module (the host program or a library).
class RYNUI_API OS_ResourceManager : public ResourceManager
{
public:
    explicit OS_ResourceManager(HINSTANCE inModule);
    ~OS_ResourceManager() override;

    HINSTANCE GetModule() const { return mModule; }

private:
    HINSTANCE mModule;
};

} // namespace rynui::utility
