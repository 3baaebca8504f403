#include "ShellPlaces.h"

#include "zyl/utility/WideString.h"

#include "ryncore/config/Localizer.h"

#include <windows.h>
// After windows.h, which Windows' own shlobj.h needs.
#include <shlobj.h>

namespace zyl::sharedui::shellplaces {

namespace {

constexpr DWORD kVolumeNameSize = MAX_PATH + 1;

// Fills "^1" and "^2" in one pass, so that a mark inside a name never takes the other text.
ryncore::UTF16String FillMarks(const ryncore::UTF16String& inFormat, const ryncore::UTF16String& inFirst,
    const ryncore::UTF16String& inSecond)
{
    ryncore::UTF16String text;
    bool firstDone = false;
    bool secondDone = false;
    for (std::size_t at = 0; at < inFormat.size(); ++at)
    {
        const bool mark = inFormat[at] == u'^' && at + 1 < inFormat.size();
        if (mark && inFormat[at + 1] == u'1' && !firstDone)
        {
            text += inFirst;
            firstDone = true;
            ++at;
        }
        else if (mark && inFormat[at + 1] == u'2' && !secondDone)
        {
            text += inSecond;
            secondDone = true;
            ++at;
        }
        else
        {
            text += inFormat[at];
        }
    }
    return text;
}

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
    return FillMarks(
        ryncore::config::LocalizeString("$$$/zyl/sharedui/UIShellView/LocalDriveFmt=^1 (^2)"), volumeName, root);
}

} // namespace zyl::sharedui::shellplaces
