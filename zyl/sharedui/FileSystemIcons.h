#pragma once

#include "zyl/Export.h"

#include "rynui/pictor/ImageInterface.h"

#include "ryncore/utility/UTFString.h"

#include <boost/intrusive_ptr.hpp>

namespace ryncore::filesupport {
class Dir;
class File;
} // namespace ryncore::filesupport
namespace zyl::trackview {
class PlatformView;
}

// The icons of the file-system tree, one function per kind of entry, each taken from the
// framework's own images for drawing on the given view's surface. Each answers null when
// the image cannot be had (no such resource, or a view without a surface yet), and then
// nothing is drawn.
namespace zyl::sharedui {

using ShellImageP = boost::intrusive_ptr<rynui::pictor::ImageInterface>;

// The names of the tree's twisties, fetched with ImageShellImage.
inline constexpr char kShellExpandTwisty[] = "UIShell_Expand";
inline constexpr char kShellCollapseTwisty[] = "UIShell_Collapse";

// The framework's image of that name, for drawing on inView's surface.
ZYL_API ShellImageP ImageShellImage(trackview::PlatformView& inView, const char* inName);

// The desktop, the root of the tree.
ZYL_API ShellImageP ImageUIRootIcon(trackview::PlatformView& inView);
ZYL_API ShellImageP ImageComputerIcon(trackview::PlatformView& inView);
ZYL_API ShellImageP ImageVolumeIcon(trackview::PlatformView& inView);
ZYL_API ShellImageP ImageMyDocumentsIcon(trackview::PlatformView& inView);
// The same image for every folder.
ZYL_API ShellImageP ImageFolderIcon(trackview::PlatformView& inView, const ryncore::filesupport::Dir& inFolder);
ZYL_API ShellImageP ImageKilnMotionCompIcon(trackview::PlatformView& inView);
// The icon of the file's type, by its extension (FileIconName).
ZYL_API ShellImageP ImageFileIcon(const ryncore::filesupport::File& inFile, trackview::PlatformView& inView);

// The image name of a file with that extension, given with its dot (".kmp") or empty:
// the project icons for ".kmp", ".kmpx" and ".vqproj" in any case, the generic file icon
// for anything else.
ZYL_API const char* FileIconName(const ryncore::UTF16String& inExtensionWithDot);

} // namespace zyl::sharedui
