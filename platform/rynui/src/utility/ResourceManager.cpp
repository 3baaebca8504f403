#include "rynui/utility/PictorImageResourceCache.h"
#include "rynui/utility/ResourceManager.h"

#include "ryncore/config/Error.h"

#include "../ui/UIState.h"

namespace rynui::utility {

namespace {

constexpr const char* kResourceNotFoundKey =
    "$$$/ryn/utility/Error/ResourceNotFound=The resource ^1 of type ^2 cannot be found.";

// Win32's wide characters are wchar_t on Windows, char16_t in the stand-in.
LPCWSTR AsWide(const char16_t* inText)
{
    return reinterpret_cast<LPCWSTR>(inText);
}

} // namespace

ResourceManager::~ResourceManager() = default;

void ResourceManager::SetCursor(std::int32_t inCursorID) const
{
    ui::detail::GetUIState().mCursorCalls.emplace_back(this, inCursorID);
}

OS_ResourceManager::OS_ResourceManager(HINSTANCE inModule) : mModule(inModule) {}

OS_ResourceManager::~OS_ResourceManager() = default;

std::string OS_ResourceManager::GetBinary(const ryncore::UTF16String& inName, const char* inType) const
{
    const ryncore::UTF16String type = ryncore::utility::AsciiToUTF16(inType != nullptr ? inType : "");
    const HRSRC found = FindResourceW(mModule, AsWide(inName.c_str()), AsWide(type.c_str()));
    const HGLOBAL loaded = found != nullptr ? LoadResource(mModule, found) : nullptr;
    const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (bytes == nullptr)
        ryncore::config::ThrowError(1, kResourceNotFoundKey, kResourceErrorNumber, kResourceNotFound, false,
            inName, type);
    return std::string(static_cast<const char*>(bytes), SizeofResource(mModule, found));
}

PictorImageResourceCache::PictorImageResourceCache() = default;

PictorImageResourceCache::~PictorImageResourceCache() = default;

} // namespace rynui::utility
