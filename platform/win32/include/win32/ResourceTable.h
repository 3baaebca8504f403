#pragma once

// The resources compiled into one module off Windows. zyl_add_resources (CMake) generates
// a source per module holding its resources in such a table and a ResourceTableRegistration
// that hands the table to the stand-in while the module is loaded; FindResourceW and its
// family then serve them under that module's handle. Not part of Win32.

#include <windows.h>

#include <cstddef>

namespace win32standin {

// One resource: named by text (name non-null) or by number (nameId), likewise its type.
struct ResourceEntry
{
    const char16_t* name;
    WORD nameId;
    const char16_t* type;
    WORD typeId;
    const unsigned char* data;
    DWORD size;
};

// The module is the one whose image holds the table; a table stays registered until
// unregistered, so it must live as long as its module.
WIN32_STANDIN_API void RegisterResourceTable(const ResourceEntry* inEntries, std::size_t inCount);
WIN32_STANDIN_API void UnregisterResourceTable(const ResourceEntry* inEntries, std::size_t inCount);

// Registers a table for as long as it exists: a generated source makes one at namespace
// scope, so that the table comes and goes with its module.
class ResourceTableRegistration
{
public:
    ResourceTableRegistration(const ResourceEntry* inEntries, std::size_t inCount)
        : mEntries(inEntries), mCount(inCount)
    {
        RegisterResourceTable(mEntries, mCount);
    }
    ~ResourceTableRegistration() { UnregisterResourceTable(mEntries, mCount); }

    ResourceTableRegistration(const ResourceTableRegistration&) = delete;
    ResourceTableRegistration& operator=(const ResourceTableRegistration&) = delete;

private:
    const ResourceEntry* mEntries;
    std::size_t mCount;
};

} // namespace win32standin
