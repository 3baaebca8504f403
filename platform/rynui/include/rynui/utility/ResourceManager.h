#pragma once

#include "rynui/Export.h"

#include "ryncore/utility/UTFString.h"

#include <windows.h>

#include <cstdint>
#include <string>

namespace rynui::utility {

// The numbers of the ryncore::Error (level 1) thrown when a resource cannot be read: the
// first is kResourceErrorNumber, the second kResourceNotFound. The error's values are the
// resource's name and type.
inline constexpr std::int32_t kResourceErrorNumber = 110;
inline constexpr std::int32_t kResourceNotFound = 1;

// Where the UI library finds layouts, images and cursors. Abstract: a concrete manager
// says which module the resources come from. Owned by whoever made it.
class RYNUI_API ResourceManager
{
public:
    virtual ~ResourceManager() = 0;

    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;

    // The bytes of the resource of that name and type (text such as "xml" or "PNG"), both
    // matched without regard to case; throws ryncore::Error when there is none.
    virtual std::string GetBinary(const ryncore::UTF16String& inName, const char* inType) const = 0;

    // Shows the mouse cursor of that number: the manager's own cursor resource of that
    // group id, or one of the library's standard cursors. The headless library records it.
    void SetCursor(std::int32_t inCursorID) const;

protected:
    ResourceManager() = default;
};

// The resources compiled into one Windows module (the host program or a library); a null
// module is the program's own.
class RYNUI_API OS_ResourceManager : public ResourceManager
{
public:
    explicit OS_ResourceManager(HINSTANCE inModule);
    ~OS_ResourceManager() override;

    HINSTANCE GetModule() const { return mModule; }

    std::string GetBinary(const ryncore::UTF16String& inName, const char* inType) const override;

private:
    HINSTANCE mModule;
};

} // namespace rynui::utility
