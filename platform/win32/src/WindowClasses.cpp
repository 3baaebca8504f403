// user32 window classes.

#include "StandInState.h"

#include <algorithm>

using namespace win32standin;

namespace {

// Looks through every window record, whatever its parent or state, so a window that is still being
// destroyed counts until its record is removed.
bool ClassHasWindows(const State& inState, ATOM inAtom)
{
    return std::any_of(inState.windows.begin(), inState.windows.end(),
        [inAtom](const auto& inEntry) { return inEntry.second.classAtom == inAtom; });
}

} // namespace

ATOM WINAPI RegisterClassW(const WNDCLASSW* lpWndClass)
{
    // The name must be real text: a small number passed as a name is an atom, and atoms are only
    // handed out here.
    if (lpWndClass == nullptr || lpWndClass->lpszClassName == nullptr
        || IS_INTRESOURCE(lpWndClass->lpszClassName))
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    State& state = GetState();
    Lock lock = LockState();
    // The same name may be registered again under another instance. "Edit" and "EDIT" clash within
    // one instance, and a null instance clashes with the process module.
    if (FindClass(state, lpWndClass->lpszClassName, lpWndClass->hInstance, nullptr) != nullptr)
    {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    WindowClass windowClass;
    windowClass.name = lpWndClass->lpszClassName;
    windowClass.instance = OrProcessModule(lpWndClass->hInstance);
    windowClass.procedure = lpWndClass->lpfnWndProc;
    windowClass.background = lpWndClass->hbrBackground;
    // Left empty when there is no menu name, in which case a window of this class gets a menu only
    // if its creator passes one.
    if (lpWndClass->lpszMenuName != nullptr)
        windowClass.menuName = ToResourceName(lpWndClass->lpszMenuName);
    // Counts up only after all checks pass, so the first class gets 0xC001 and a refused request
    // uses no atom.
    const ATOM atom = ++state.lastAtom;
    state.classes.emplace(atom, std::move(windowClass));
    return atom;
}

BOOL WINAPI UnregisterClassW(LPCWSTR lpClassName, HINSTANCE hInstance)
{
    State& state = GetState();
    Lock lock = LockState();
    ATOM atom = 0;
    if (FindClass(state, lpClassName, hInstance, &atom) == nullptr)
    {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    // Window records refer to their class by atom alone, and GetClassNameW looks it up with at(),
    // so a class in use must stay.
    if (ClassHasWindows(state, atom))
    {
        SetLastError(ERROR_CLASS_HAS_WINDOWS);
        return FALSE;
    }
    state.classes.erase(atom);
    return TRUE;
}

int WINAPI GetClassNameW(HWND hWnd, LPWSTR lpClassName, int nMaxCount)
{
    State& state = GetState();
    Lock lock = LockState();
    const Window* window = FindWindowRecord(state, hWnd);
    if (window == nullptr)
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    // Refusing 0 and negative counts also protects the subtraction below, where a negative result
    // would become a huge size.
    if (lpClassName == nullptr || nMaxCount <= 0)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const std::u16string& name = state.classes.at(window->classAtom).name;
    // One place is kept for the null: with nMaxCount 5, "Button" is cut to "Butt" and the answer
    // is 4. With nMaxCount 1 only the null is written and the answer is 0, with no error set.
    const std::size_t copied = std::min(name.size(), static_cast<std::size_t>(nMaxCount - 1));
    std::copy_n(name.begin(), copied, lpClassName);
    lpClassName[copied] = u'\0';
    return static_cast<int>(copied);
}
