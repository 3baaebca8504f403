#include "ShellPlaces.h"

#include "zyl/utility/WideString.h"

#include "ryncore/config/Localizer.h"

#include <windows.h>
// After windows.h, which Windows' own shlobj.h needs.
#include <shlobj.h>

namespace zyl::sharedui::shellplaces {

namespace {

constexpr DWORD kVolumeNameSize = MAX_PATH + 1;

} // namespace

bool SpecialFolder(int inFolderID, ryncore::filesupport::Dir& outFolder)
{
    char16_t path[MAX_PATH] = {};
    // A negative answer: the shell has no such folder.
    if (SHGetFolderPathW(nullptr, inFolderID | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, utility::AsWide(path)) < 0)
        return false;
    outFolder = ryncore::filesupport::Dir(ryncore::UTF16String(path));
    return true;
}

ryncore::UTF16String VolumeLabel(const ryncore::filesupport::Dir& inVolume)
{
    const ryncore::UTF16String root = inVolume.FullPath() + u'\\';
    char16_t name[kVolumeNameSize] = {};
    if (!GetVolumeInformationW(utility::AsWide(root.c_str()), utility::AsWide(name), kVolumeNameSize, nullptr,
            nullptr, nullptr, nullptr, 0))
        return root;
    ryncore::UTF16String volumeName(name);
    if (volumeName.empty())
        volumeName = ryncore::config::LocalizeString("$$$/zyl/sharedui/UIShellView/LocalDisk=Local Disk");
    // The marks are filled in one pass, so a mark inside the name never takes the root path.
    return ryncore::config::LocalizeString("$$$/zyl/sharedui/UIShellView/LocalDriveFmt=^1 (^2)", volumeName, root);
}

} // namespace zyl::sharedui::shellplaces
