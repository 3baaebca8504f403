/*
 * Checks that the icon functions hand back the same image that the shared cache holds for the
 * expected resource name. The expected side asks the cache directly through one helper, the tested
 * side goes through the icon functions, and both draw on the view's supplier. The choice by file
 * extension is also tested alone, as a plain lookup from extension to name. The last test reads
 * the raw resource bytes as well, so a badly packed image shows up apart from a wrong choice of
 * icon.
 */
#include "sharedui/SharedUITestSupport.h"

#include "zyl/sharedui/FileSystemIcons.h"
#include "zyl/utility/ResourceAccess.h"

#include "ryncore/filesupport/Dir.h"
#include "ryncore/filesupport/File.h"
#include "rynui/utility/PictorImageResourceCache.h"
#include "rynui/utility/ResourceManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace shareduitest;
using ryncore::filesupport::Dir;
using ryncore::filesupport::File;
using zyl::sharedui::ShellImageP;

// The framework's image of that name, fetched as every icon function must.
ShellImageP LibraryImage(const SurfaceView& inView, const char* inName)
{
    return zyl::utility::GetPictorImageCache()->GetImage(zyl::utility::GetResourceManager(),
        inView.GetDrawSupplier(), inName, rynui::utility::kImageFilePNG);
}

// Only the last part of a path decides: folder.kmp/README has no extension of its own and gets the
// generic image, and the dot in a.b does not hide .VqProj.
TEST(FileSystemIcons, EachKindOfEntryGetsItsImage)
{
    SurfaceView view;
    const struct
    {
        const char* name;
        // A function, not a ready image, so that the icon is fetched inside the loop, where a
        // failure carries the row's name. The lambdas hold the view by reference, so it must be
        // declared before them.
        std::function<ShellImageP()> icon;
    } cases[] = {
        {"UIShell_Desktop", [&] { return zyl::sharedui::ImageUIRootIcon(view); }},
        {"UIShell_MyComputer", [&] { return zyl::sharedui::ImageComputerIcon(view); }},
        {"UIShell_Drive", [&] { return zyl::sharedui::ImageVolumeIcon(view); }},
        {"UIShell_MyDocuments", [&] { return zyl::sharedui::ImageMyDocumentsIcon(view); }},
        {"UIShell_Folder", [&] { return zyl::sharedui::ImageFolderIcon(view, Dir(u"some/folder")); }},
        {"UIShell_Folder", [&] { return zyl::sharedui::ImageFolderIcon(view, Dir(u"other")); }},
        {"UIShell_KMZComp", [&] { return zyl::sharedui::ImageKilnMotionCompIcon(view); }},
        {"UIShell_KMZProj", [&] { return zyl::sharedui::ImageFileIcon(File(u"songs/Tune.KMP"), view); }},
        {"UIShell_KMZProj", [&] { return zyl::sharedui::ImageFileIcon(File(u"Tune.kmpx"), view); }},
        {"UIShell_VQNProj", [&] { return zyl::sharedui::ImageFileIcon(File(u"a.b/Clip.VqProj"), view); }},
        {"UIShell_GenericFile", [&] { return zyl::sharedui::ImageFileIcon(File(u"folder.kmp/README"), view); }},
        {"UIShell_GenericFile", [&] { return zyl::sharedui::ImageFileIcon(File(u"notes.txt"), view); }},
        {zyl::sharedui::kShellExpandTwisty, [&] { return zyl::sharedui::ImageShellImage(view, "UIShell_Expand"); }},
        {zyl::sharedui::kShellCollapseTwisty, [&] { return zyl::sharedui::ImageShellImage(view, "UIShell_Collapse"); }},
    };
    for (const auto& test : cases)
    {
        const ShellImageP icon = test.icon();
        ASSERT_NE(icon, nullptr) << test.name;
        // Compares the handles, not the pixels, so it relies on the cache giving the same image
        // again for the same name and supplier.
        EXPECT_EQ(icon, LibraryImage(view, test.name)) << test.name;
        EXPECT_EQ(icon->GetWidth(), 16) << test.name;
    }
    // Were the cache to give one image for all names, the loop above would still pass; this rules
    // that out for two of them.
    EXPECT_NE(LibraryImage(view, "UIShell_KMZProj"), LibraryImage(view, "UIShell_GenericFile"));
}

TEST(FileSystemIcons, FileIconNameGoesByTheExtensionInAnyCase)
{
    const struct
    {
        // Includes the dot: kmp without it falls to the generic image. The whole extension must
        // match, so neither .km nor .kmpxx counts as a project.
        const char16_t* extension;
        const char* name;
    } cases[] = {
        {u".kmp", "UIShell_KMZProj"},
        {u".KMP", "UIShell_KMZProj"},
        {u".Kmpx", "UIShell_KMZProj"},
        {u".vqproj", "UIShell_VQNProj"},
        {u".VQPROJ", "UIShell_VQNProj"},
        {u"", "UIShell_GenericFile"},
        {u".", "UIShell_GenericFile"},
        {u"kmp", "UIShell_GenericFile"},
        {u".kmpxx", "UIShell_GenericFile"},
        {u".km", "UIShell_GenericFile"},
        {u".kmz", "UIShell_GenericFile"},
        {u".k\u00c9mp", "UIShell_GenericFile"},
        {u".\u00ff\u0100", "UIShell_GenericFile"},
    };
    for (const auto& test : cases)
        EXPECT_STREQ(zyl::sharedui::FileIconName(test.extension), test.name);
}

TEST(FileSystemIcons, AViewWithoutASurfaceGetsNoIcon)
{
    SurfaceView view;
    // From here the view gives a null draw supplier; with a surface, a.kmp would get the project
    // image.
    view.mHasSurface = false;
    EXPECT_EQ(zyl::sharedui::ImageUIRootIcon(view), nullptr);
    EXPECT_EQ(zyl::sharedui::ImageFileIcon(File(u"a.kmp"), view), nullptr);
}

// Every image the library carries, the ones no icon asks for included, is a PNG that the
// image cache reads.
TEST(FileSystemIcons, TheLibraryCarriesEveryShellImageAsAPNG)
{
    const char* const names[] = {"UISHELL_DESKTOP", "UISHELL_MYCOMPUTER", "UISHELL_DRIVE", "UISHELL_MYDOCUMENTS",
        "UISHELL_FOLDER", "UISHELL_KMZCOMP", "UISHELL_KMZPROJ", "UISHELL_VQNPROJ", "UISHELL_GENERICFILE",
        "UISHELL_EXPAND", "UISHELL_COLLAPSE", "UISHELL_EXPANDMAC", "UISHELL_COLLAPSEMAC", "UISHELL_KMPROJECT",
        "UISHELL_VQNSEQ"};
    SurfaceView view;
    for (const char* name : names)
    {
        const std::string bytes =
            zyl::utility::GetResourceManager()->GetBinary(ryncore::utility::AsciiToUTF16(name), "PNG");
        // A resource shorter than eight bytes makes substr return what there is, so it fails the
        // comparison instead of throwing.
        EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8)) << name;
        const ShellImageP image = LibraryImage(view, name);
        ASSERT_NE(image, nullptr) << name;
        EXPECT_EQ(image->GetWidth(), 16) << name;
        EXPECT_EQ(image->GetHeight(), 16) << name;
    }
}

} // namespace
