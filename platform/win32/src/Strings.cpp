#include <windows.h>

#include <unicode/ucol.h>

namespace {

constexpr DWORD kIgnoreFlags = NORM_IGNORECASE | NORM_IGNOREKANATYPE | NORM_IGNOREWIDTH;

// The root collation, so that a headless run orders texts the same on every machine.
// Differences of case, width and kana type are all tertiary in it: comparing at the
// secondary strength ignores the three together, which is what the framework asks for.
// Made once per strength and never closed: sorts call this for every pair, and callers may
// run at exit. Comparing through a shared collator is safe from any thread.
const UCollator* OpenCollator(bool inIgnoring)
{
    static const auto open = [](UCollationStrength inStrength) -> UCollator* {
        UErrorCode status = U_ZERO_ERROR;
        UCollator* collator = ucol_open("", &status);
        if (U_FAILURE(status))
            return nullptr;
        ucol_setStrength(collator, inStrength);
        return collator;
    };
    static UCollator* const ignoring = open(UCOL_SECONDARY);
    static UCollator* const exact = open(UCOL_TERTIARY);
    return inIgnoring ? ignoring : exact;
}

} // namespace

extern "C" {

int WINAPI CompareStringW(LCID, DWORD dwCmpFlags, LPCWSTR lpString1, int cchCount1, LPCWSTR lpString2,
    int cchCount2)
{
    if (lpString1 == nullptr || lpString2 == nullptr || cchCount1 < -1 || cchCount2 < -1)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if ((dwCmpFlags & ~kIgnoreFlags) != 0)
    {
        SetLastError(ERROR_INVALID_FLAGS);
        return 0;
    }
    const UCollator* collator = OpenCollator(dwCmpFlags != 0);
    if (collator == nullptr)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    switch (ucol_strcoll(collator, lpString1, cchCount1, lpString2, cchCount2))
    {
    case UCOL_LESS:
        return CSTR_LESS_THAN;
    case UCOL_EQUAL:
        return CSTR_EQUAL;
    default:
        return CSTR_GREATER_THAN;
    }
}

} // extern "C"
