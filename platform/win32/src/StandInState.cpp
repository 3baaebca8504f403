/*
 * Holds the one shared State and the helpers that look things up in it. Callers take LockState
 * first and then pass the state to the helpers, which do not lock for themselves. Pointers from
 * FindWindowRecord and FindClass point into the state's maps, so they are good only until that
 * entry is erased. The last error is kept apart from all this, one value per thread, and needs no
 * lock.
 */
#include "StandInState.h"

#include <algorithm>

namespace win32standin {

namespace {

// The image base Win32 gives an executable; any fixed non-null value would do.
constexpr std::uintptr_t kProcessModule = 0x00400000;

char16_t FoldAscii(char16_t inChar)
{
    return inChar >= u'a' && inChar <= u'z' ? static_cast<char16_t>(inChar - u'a' + u'A') : inChar;
}

} // namespace

State& GetState()
{
    // Never destroyed: a static destructor elsewhere may still destroy a window.
    static State* state = new State;
    return *state;
}

// The mutex stays held for as long as the caller keeps the returned object; dropping the result
// would unlock at once.
Lock LockState()
{
    return Lock(GetState().mutex);
}

std::uintptr_t NewHandleValue(State& inState)
{
    // The first handle is 0x01000004. The addition is not atomic, so the caller must hold the lock
    // for values to stay unique.
    inState.lastHandle += 4;
    return inState.lastHandle;
}

HINSTANCE ProcessModule()
{
    return reinterpret_cast<HINSTANCE>(kProcessModule);
}

HINSTANCE OrProcessModule(HINSTANCE inInstance)
{
    return inInstance != nullptr ? inInstance : ProcessModule();
}

Window* FindWindowRecord(State& inState, HWND inWindow)
{
    auto found = inState.windows.find(inWindow);
    return found != inState.windows.end() ? &found->second : nullptr;
}

WindowClass* FindClass(State& inState, LPCWSTR inName, HINSTANCE inInstance, ATOM* outAtom)
{
    // Must come before the IS_INTRESOURCE test, which would take null for the number 0.
    if (inName == nullptr)
        return nullptr;
    const HINSTANCE instance = OrProcessModule(inInstance);
    for (auto& [atom, windowClass] : inState.classes)
    {
        const bool named = IS_INTRESOURCE(inName) ? atom == LOWORD(inName)
                                                  : SameText(windowClass.name, inName);
        // The instance must match for atoms as well as for names. Null was turned into the process
        // module above, just as RegisterClassW does when storing, so the two compare equal.
        if (named && windowClass.instance == instance)
        {
            if (outAtom != nullptr)
                *outAtom = atom;
            return &windowClass;
        }
    }
    return nullptr;
}

ResourceName ToResourceName(LPCWSTR inName)
{
    ResourceName name;
    if (IS_INTRESOURCE(inName))
        name.id = LOWORD(inName);
    else
        name.text = inName;
    return name;
}

bool SameText(const std::u16string& inLeft, const std::u16string& inRight)
{
    // Passing both end iterators makes texts of different length unequal instead of reading past
    // the shorter one.
    return std::equal(inLeft.begin(), inLeft.end(), inRight.begin(), inRight.end(),
        [](char16_t inA, char16_t inB) { return FoldAscii(inA) == FoldAscii(inB); });
}

bool SameResource(const ResourceName& inLeft, const ResourceName& inRight)
{
    // ToResourceName sets either the number or the text, so comparing both also keeps a number
    // from matching a text.
    return inLeft.id == inRight.id && SameText(inLeft.text, inRight.text);
}

LRESULT CallProcedure(WNDPROC inProcedure, HWND inWindow, UINT inMessage, WPARAM inWParam,
    LPARAM inLParam)
{
    return inProcedure != nullptr ? inProcedure(inWindow, inMessage, inWParam, inLParam) : 0;
}

} // namespace win32standin

namespace {

thread_local DWORD tLastError = ERROR_SUCCESS;

} // namespace

DWORD WINAPI GetLastError(void)
{
    return tLastError;
}

VOID WINAPI SetLastError(DWORD dwErrCode)
{
    tLastError = dwErrCode;
}

HMODULE WINAPI GetModuleHandleW(LPCWSTR lpModuleName)
{
    if (lpModuleName == nullptr)
        return win32standin::ProcessModule();
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
}
