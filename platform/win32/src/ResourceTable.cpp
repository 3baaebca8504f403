// kernel32 resources and module handles. A module's handle is the base address of its
// image, as on Windows, and the process's own for the program itself; each module's
// resources are the tables it registered (win32/ResourceTable.h). Handles into the tables
// are checked before use, so a stale or foreign one fails instead of being read.

#include "StandInState.h"
#include "win32/ResourceTable.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <map>
#include <vector>

using namespace win32standin;

namespace {

using Table = std::vector<const ResourceEntry*>;

std::map<HMODULE, Table>& Tables()
{
    // Never destroyed: modules unregister from their static destructors.
    static auto* tables = new std::map<HMODULE, Table>;
    return *tables;
}

const link_map* ProgramImage()
{
    static const link_map* program = [] {
        link_map* map = nullptr;
        void* self = dlopen(nullptr, RTLD_LAZY);
        if (self == nullptr || dlinfo(self, RTLD_DI_LINKMAP, &map) != 0)
            return static_cast<link_map*>(nullptr);
        return map;
    }();
    return program;
}

// The module whose image holds the address; null when no loaded image does.
HMODULE ModuleAt(const void* inAddress)
{
    Dl_info info;
    void* image = nullptr;
    if (dladdr1(inAddress, &info, &image, RTLD_DL_LINKMAP) == 0 || info.dli_fbase == nullptr)
        return nullptr;
    if (image != nullptr && image == ProgramImage())
        return ProcessModule();
    return static_cast<HMODULE>(info.dli_fbase);
}

ResourceName NameOf(const ResourceEntry& inEntry)
{
    return inEntry.name != nullptr ? ResourceName{0, inEntry.name} : ResourceName{inEntry.nameId, {}};
}

ResourceName TypeOf(const ResourceEntry& inEntry)
{
    return inEntry.type != nullptr ? ResourceName{0, inEntry.type} : ResourceName{inEntry.typeId, {}};
}

Table* TableOf(HMODULE inModule)
{
    auto found = Tables().find(OrProcessModule(inModule));
    return found != Tables().end() && !found->second.empty() ? &found->second : nullptr;
}

// The module's entry that the handle names; null (and the last error set) otherwise.
const ResourceEntry* EntryOf(HMODULE inModule, HRSRC inResource)
{
    const Table* table = TableOf(inModule);
    const auto* entry = reinterpret_cast<const ResourceEntry*>(inResource);
    if (table == nullptr || std::find(table->begin(), table->end(), entry) == table->end())
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return entry;
}

} // namespace

namespace win32standin {

void RegisterResourceTable(const ResourceEntry* inEntries, std::size_t inCount)
{
    const HMODULE module = ModuleAt(inEntries);
    if (module == nullptr)
        return;
    Lock lock = LockState();
    Table& table = Tables()[module];
    for (std::size_t i = 0; i < inCount; ++i)
        table.push_back(inEntries + i);
}

void UnregisterResourceTable(const ResourceEntry* inEntries, std::size_t inCount)
{
    Lock lock = LockState();
    for (auto& [module, table] : Tables())
        table.erase(std::remove_if(table.begin(), table.end(),
                        [&](const ResourceEntry* inEntry) {
                            return inEntry >= inEntries && inEntry < inEntries + inCount;
                        }),
            table.end());
}

} // namespace win32standin

BOOL WINAPI GetModuleHandleExW(DWORD dwFlags, LPCWSTR lpModuleName, HMODULE* phModule)
{
    if (phModule == nullptr)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // No name or address at all is the program, with or without the address flag.
    if (lpModuleName == nullptr)
        *phModule = ProcessModule();
    else
        *phModule = (dwFlags & GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS) ? ModuleAt(lpModuleName) : nullptr;
    if (*phModule == nullptr)
    {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return FALSE;
    }
    return TRUE;
}

HRSRC WINAPI FindResourceW(HMODULE hModule, LPCWSTR lpName, LPCWSTR lpType)
{
    Lock lock = LockState();
    const Table* table = TableOf(hModule);
    if (table == nullptr)
    {
        SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
        return nullptr;
    }
    const ResourceName name = ToResourceName(lpName);
    const ResourceName type = ToResourceName(lpType);
    bool typeFound = false;
    for (const ResourceEntry* entry : *table)
    {
        if (!SameResource(TypeOf(*entry), type))
            continue;
        typeFound = true;
        if (SameResource(NameOf(*entry), name))
            return reinterpret_cast<HRSRC>(const_cast<ResourceEntry*>(entry));
    }
    SetLastError(typeFound ? ERROR_RESOURCE_NAME_NOT_FOUND : ERROR_RESOURCE_TYPE_NOT_FOUND);
    return nullptr;
}

HGLOBAL WINAPI LoadResource(HMODULE hModule, HRSRC hResInfo)
{
    Lock lock = LockState();
    const ResourceEntry* entry = EntryOf(hModule, hResInfo);
    return entry != nullptr ? const_cast<unsigned char*>(entry->data) : nullptr;
}

DWORD WINAPI SizeofResource(HMODULE hModule, HRSRC hResInfo)
{
    Lock lock = LockState();
    const ResourceEntry* entry = EntryOf(hModule, hResInfo);
    return entry != nullptr ? entry->size : 0;
}

LPVOID WINAPI LockResource(HGLOBAL hResData)
{
    Lock lock = LockState();
    for (const auto& [module, table] : Tables())
        for (const ResourceEntry* entry : table)
            if (entry->data == hResData)
                return hResData;
    return nullptr;
}
