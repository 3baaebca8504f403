// user32 icon and cursor loading: every named request gets a handle, the same one when
// repeated, and every request is recorded.

#include "StandInState.h"

#include <algorithm>

using namespace win32standin;
using win32testing::ResourceLoad;

namespace {

// Finds an earlier load with the same function, instance and name, and only makes a handle when
// there is none. The function is part of the match, so an icon and a cursor that share a name get
// different handles. The caller must already hold the lock.
HANDLE HandleFor(State& inState, const ResourceLoad& inLoad)
{
    auto known = std::find_if(inState.loadedResources.begin(), inState.loadedResources.end(),
        [&inLoad](const ResourceLoad& inEntry) {
            return inEntry.function == inLoad.function && inEntry.instance == inLoad.instance
                && SameResource(inEntry.name, inLoad.name);
        });
    if (known != inState.loadedResources.end())
        return known->result;
    ResourceLoad loaded = inLoad;
    // The handle goes into the stored copy, because that copy is what a repeated request finds and
    // answers from.
    loaded.result = NewHandle<HANDLE>(inState);
    inState.loadedResources.push_back(loaded);
    return loaded.result;
}

HANDLE Load(const char* inFunction, HINSTANCE inInstance, LPCWSTR inName)
{
    State& state = GetState();
    Lock lock = LockState();
    ResourceLoad load;
    load.function = inFunction;
    load.instance = inInstance;
    if (inName == nullptr)
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    else
    {
        load.name = ToResourceName(inName);
        load.result = HandleFor(state, load);
    }
    // Runs for a null name too, so a failed request is also recorded, without a handle from
    // HandleFor.
    state.resourceLoads.push_back(load);
    return load.result;
}

} // namespace

HICON WINAPI LoadIconW(HINSTANCE hInstance, LPCWSTR lpIconName)
{
    return static_cast<HICON>(Load("LoadIconW", hInstance, lpIconName));
}

HCURSOR WINAPI LoadCursorW(HINSTANCE hInstance, LPCWSTR lpCursorName)
{
    return static_cast<HCURSOR>(Load("LoadCursorW", hInstance, lpCursorName));
}
