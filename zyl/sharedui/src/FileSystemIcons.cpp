#include "zyl/sharedui/FileSystemIcons.h"

#include "zyl/trackview/PlatformView.h"
#include "zyl/utility/ResourceAccess.h"

#include "ryncore/filesupport/Dir.h"
#include "ryncore/filesupport/File.h"
#include "rynui/utility/PictorImageResourceCache.h"

#include <cctype>
#include <string>

namespace zyl::sharedui {

namespace {

// File names come from the file system: bytes of UTF-8 above 0x7F must reach tolower as
// unsigned values, or its behaviour is undefined.
std::string LowerCase(std::string inText)
{
    for (char& unit : inText)
        unit = static_cast<char>(std::tolower(static_cast<unsigned char>(unit)));
    return inText;
}

} // namespace

ShellImageP ImageShellImage(trackview::PlatformView& inView, const char* inName)
{
    const rynui::utility::PictorImageResourceCache* cache = utility::GetPictorImageCache();
    if (cache == nullptr || inName == nullptr)
        return nullptr;
    return cache->GetImage(utility::GetResourceManager(), inView.GetDrawSupplier(), inName,
        rynui::utility::kImageFilePNG);
}

ShellImageP ImageUIRootIcon(trackview::PlatformView& inView)
{
    return ImageShellImage(inView, "UIShell_Desktop");
}

ShellImageP ImageComputerIcon(trackview::PlatformView& inView)
{
    return ImageShellImage(inView, "UIShell_MyComputer");
}

ShellImageP ImageVolumeIcon(trackview::PlatformView& inView)
{
    return ImageShellImage(inView, "UIShell_Drive");
}

ShellImageP ImageMyDocumentsIcon(trackview::PlatformView& inView)
{
    return ImageShellImage(inView, "UIShell_MyDocuments");
}

ShellImageP ImageFolderIcon(trackview::PlatformView& inView, const ryncore::filesupport::Dir&)
{
    return ImageShellImage(inView, "UIShell_Folder");
}

ShellImageP ImageKilnMotionCompIcon(trackview::PlatformView& inView)
{
    return ImageShellImage(inView, "UIShell_KMZComp");
}

ShellImageP ImageFileIcon(const ryncore::filesupport::File& inFile, trackview::PlatformView& inView)
{
    return ImageShellImage(inView, FileIconName(inFile.GetExtension(true)));
}

const char* FileIconName(const ryncore::UTF16String& inExtensionWithDot)
{
    static const std::string kProject(".kmp");
    static const std::string kProjectX(".kmpx");
    static const std::string kVQNProject(".vqproj");
    const std::string extension = LowerCase(ryncore::utility::UTF16to8(inExtensionWithDot));
    if (extension == kProject || extension == kProjectX)
        return "UIShell_KMZProj";
    if (extension == kVQNProject)
        return "UIShell_VQNProj";
    return "UIShell_GenericFile";
}

} // namespace zyl::sharedui
